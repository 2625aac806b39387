// registryFixture.h — a registry with real windows over small documents whose store is one line
// of text, a scripted dialog service and a scratch preferences folder.
#pragma once
#include "../docframe/lineDocument.h"
#include "app/documentList.h"
#include "app/recentList.h"
#include "app/wkspMenubar.h"
#include "base/DialogService.h"
#include "base/trace.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunDocument.h"
#include "docframe/zunWindowHost.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test starts with a fresh registry and recent list, scripted dialogs and interface language
// 0, and gets its own temporary folder whose prefs subfolder serves as the recents folder.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every dialog that a test causes is answered by the script and recorded there for later
        // checks.
        dialogs::install(script);
        docTexts::setInterfaceLanguage(0);
        wkspMenubar::instance().retranslate(0);
        zun::hooks() = {};
        zun::duringApplicationQuitting = false;
        globApp::resetDocumentRegistry();
        globApp::resetRecentList();
        globApp::installDocumentRegistry();
        // Every new or opened document is a lineDocument, which the tests rely on when they cast.
        globApp::setDocumentMaker([] { return std::make_shared<lineDocument>(); });
        const QString prefs = dir.filePath("prefs");
        globApp::setRecentsFolderProvider([prefs] { return prefs; });
        QDir().mkpath(prefs);
    }
    void TearDown() override {
        // Walks a copy of the list because each close removes its document from the registry;
        // marking a document unchanged first keeps a save question from being asked.
        for (const auto &doc : std::vector(globApp::documentList()))
            if (doc->theWindow()) {
                doc->setChanged(false);
                doc->theWindow()->closeWindow();
            }
        globApp::resetDocumentRegistry();
        // Deletes the objects that the closes scheduled for deferred deletion, before the
        // temporary folder goes away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // A document file on disk.
    QString makeFile(const QString &name, const QByteArray &bytes = "PIMstory") const {
        QFile f(path(name));
        // A file that cannot be created is skipped without notice, and its path is returned
        // anyway.
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path(name);
    }
    static QByteArray bytesOf(const QString &p) {
        QFile f(p);
        // A missing or unreadable file reads as empty, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::vector<QString> windowCaptions() const {
        std::vector<QString> captions;
        for (const auto &e : globApp::windowMenuEntries())
            captions.push_back(e.caption);
        return captions;
    }

    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();
    QTemporaryDir dir;
};
