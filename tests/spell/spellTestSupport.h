// spellTestSupport.h — the spell tests run with the system's dictionaries, the key table read and
// a preferences folder of their own, and leave everything they changed as they found it.
#pragma once
#include "base/globWksp.h"
#include "base/prefs.h"
#include "spell/spellChecker.h"
#include "spell/spellWords.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

class SpellTest : public ::testing::Test {
protected:
    QTemporaryDir config;
    void SetUp() override {
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        prefs::setUserConfigFolder(config.path());
        spellChecker::setDictionaryFolders({});
        spellWords::reset();
    }
    void TearDown() override {
        spellWords::reset();
        spellChecker::setDictionaryFolders({});
        prefs::setUserConfigFolder({});
        globWksp::theApplicationLanguage = 0;
    }
    static QStringList flagged(int language, const QString &text) {
        QStringList words;
        for (const textMark &m : spellChecker::forLanguage(language)->misspelled(text))
            words << m.word;
        return words;
    }
};
