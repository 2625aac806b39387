#!/usr/bin/env python3
"""frenchGrammar.py — runs grammalecte-cli over every French text the program ships (the interface
and card tables, the linking words, the idea banks, the help pages) and prints each finding as
"file:line  rule | words before [flagged] words after". The program's own name is not a finding."""
import glob, json, os, re, subprocess, sys, tempfile

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources')
texts, where = [], []

def add(place, text):
    text = text.replace('\\n', ' ').replace('\\t', ' ').strip()
    if text:
        texts.append(text)
        where.append(place)

for name in ('texts.tsv', 'lexique.tsv', 'strategies.tsv'):
    for i, line in enumerate(open(os.path.join(root, 'texts', name), encoding='utf8')):
        cells = line.rstrip('\n').split('\t')
        if not line.startswith(('#', '@')) and len(cells) >= 3:
            add(f'{name}:{i + 1}', cells[2])
for i, line in enumerate(open(os.path.join(root, 'texts', 'linkingWords.tsv'), encoding='utf8')):
    cells = line.rstrip('\n').split('\t')
    if len(cells) >= 4 and cells[0] == 'fr':
        add(f'linkingWords.tsv:{i + 1}', cells[3])
for path in sorted(glob.glob(os.path.join(root, 'ideas', 'fr', '*.u8'))):
    for i, line in enumerate(open(path, encoding='utf8')):
        add(f'ideas/fr/{os.path.basename(path)}:{i + 1}', line.split('\t')[0])
for path in sorted(glob.glob(os.path.join(root, 'help', 'fr', '*.txt'))):
    for i, line in enumerate(open(path, encoding='utf8')):
        if not line.startswith('#'):
            text = re.sub(r'^[A-Za-z0-9]+\s', '', line)
            text = re.sub(r'\[\[([^\]|]*)\|?([^\]]*)\]\]', lambda m: m.group(2) or 'Tadou', text)
            add(f'help/fr/{os.path.basename(path)}:{i + 1}', text)

with tempfile.NamedTemporaryFile('w', suffix='.txt', encoding='utf8', delete=False) as f:
    f.write('\n\n'.join(texts) + '\n')
found = json.loads(subprocess.run(['grammalecte-cli', '-f', f.name, '-j', '-ctx'], capture_output=True,
                                  text=True, check=True).stdout)['data']
os.unlink(f.name)
count = 0
for paragraph in found:
    place = where[(paragraph['iParagraph'] - 1) // 2]  # one blank line between two texts
    for e in paragraph['lGrammarErrors']:
        if e['sBefore'].endswith('Pim') and e['sUnderlined'] == '!':
            continue
        count += 1
        print(f"{place}  {e['sRuleId']} | {e['sBefore'][-30:]}[{e['sUnderlined']}]{e['sAfter'][:30]}".replace('\n', ' '))
print(f'{count} findings in {len(texts)} texts', file=sys.stderr)
