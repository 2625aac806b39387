// wkspDocument.h — the writing workspace's document: its object store and file, the format
// version and language kept in the store ("APP_VERSION", "PERM_DATA" under "WKSP_DOCUMENT"),
// the story information of the project sheet, and the import of file cards from another document.
#pragma once
#include "docframe/zunDocument.h"
#include "store/ddArray.h"
#include "store/ddStuff.h"
#include "store/pPlainString.h"
#include "store/zunFile.h"

#include <QImage>
#include <functional>
#include <memory>

class wkspDocument : public zunDocument, public ddSerialNoticable {
public:
    wkspDocument();
    ~wkspDocument() override;

    const ddDepotPtr &depot() const { return depot_; }
    ddStuff &stuff() { return stuff_; }
    int docLang() const { return docLang_; }
    QString docAppVersion() const { return docAppVersion_ ? docAppVersion_->text : QString(); }
    const std::shared_ptr<ddArray> &permData() const { return permData_; }

    // The identifier stored at a system name in the root's row group, made on first use.
    ddIDPtr getMeThisID(const QString &name);

    // The project sheet's field with that label key; when empty and placeholder, "{" + its label + "}".
    QString storyInfo(const QString &key, bool placeholder);
    QString storyTitle(bool placeholder) override { return storyInfo(QStringLiteral("tplTit"), placeholder); }
    QString storyAuthor(bool placeholder) override {
        return storyInfo(QStringLiteral("tplNom"), placeholder);
    }
    QString storyGenre(bool placeholder) { return storyInfo(QStringLiteral("tplTypReci"), placeholder); }
    QImage storyImage(const QString &key);

    bool importRecords(const QString &path, int kind) override;
    void close() override;
    // Hands one zone's cards of another document to this document's card view; answers how many
    // cards came in. Installed by the card views.
    using CardImporter =
        std::function<int(wkspDocument &doc, const QString &zone, ddStuff &otherView, int fromLanguage)>;
    static void setCardImporter(CardImporter importer);
    // Reads the project sheet's fields for storyInfo and storyImage; installed by the project view.
    using SheetReader = std::function<QString(wkspDocument &doc, const QString &key)>;
    static void setSheetReader(SheetReader reader);

    // ddSerialNoticable: before "PERM_DATA" is written it records the current view and the
    // interface language.
    void prepareSerialize(ddSerializable &object) override;
    using zunDocument::prepareSerialize;

    // The "PERM_DATA" list of a root row group (stored empty on first use) and the language in it.
    std::shared_ptr<ddArray> linkStuffPermData(ddStuff &root, bool listen);
    static int getDocumentLanguage(const ddArray &permData);
    int currentViewID() const { return currentView_; }

protected:
    void linkStuff(bool fromFile) override;
    ddReadReport readStore(const QString &path) override;
    bool writeStore(const QString &path) override;
    bool writeStoreCopy(const QString &path) override;
    int storeMark() const override { return depot_ ? depot_->lastMrk() : 0; }

private:
    void linkStuffVersLang(bool fromFile);
    void linkStuffAppVersion(bool fromFile);
    bool importStuff(const QString &zone, ddStuff &otherRoot, int language);

    ddDepotPtr depot_;
    zunFile f_;
    ddStuff stuff_;
    std::shared_ptr<ddArray> permData_;
    std::shared_ptr<pPlainString> docAppVersion_;
    int currentView_ = 0;
    int docLang_ = -1;
};
