// devNewDocument.h — the console command "new OUT.pim [LANGUAGE]": a new document made exactly as
// File ▸ New makes it, saved to OUT.pim, without a window.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

int newDocumentCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
