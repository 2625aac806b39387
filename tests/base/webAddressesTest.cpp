// The program's web addresses: all under one base from the environment (or the build), none at all
// without it, and the printed signature naming the site only when there is one.
#include "base/webAddresses.h"
#include "base/globWksp.h"

#include <gtest/gtest.h>

namespace {
// Checks that webAddresses builds every address from one base, taken from the PIM_WEB_BASE
// variable or from an override the program sets, and builds none without a usable base. Each
// BaseCase gives the variable and override to set and the expected site, English update page,
// French installer page and shown host. The fixture loads the dictionary when it is empty, saves
// the variable, and afterwards clears the override and restores or unsets the variable.
struct BaseCase {
    const char *environment; // PIM_WEB_BASE; nullptr: unset
    const char *override;    // set by the program itself; nullptr: none
    QString maker, update, installerFr, shown;
};

class WebAddresses : public ::testing::Test {
protected:
    void SetUp() override {
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        saved = qgetenv("PIM_WEB_BASE");
    }
    void TearDown() override {
        webAddresses::setOverride({});
        if (saved.isEmpty())
            qunsetenv("PIM_WEB_BASE");
        else
            qputenv("PIM_WEB_BASE", saved);
    }
    QByteArray saved;
};
} // namespace

TEST_F(WebAddresses, EveryAddressStandsUnderTheConfiguredBaseAndNoneWithoutOne) {
    const BaseCase cases[] = {
        {nullptr, nullptr, "", "", "", ""},
        {"", nullptr, "", "", "", ""},
        {"not an address", nullptr, "", "", "", ""},
        {"https://school.test/pim", nullptr, "https://school.test/pim/",
         "https://school.test/pim/recentversionEN.php", "https://school.test/pim/majKVFR.php",
         "school.test/pim"},
        {"https://school.test", nullptr, "https://school.test/", "https://school.test/recentversionEN.php",
         "https://school.test/majKVFR.php", "school.test"},
        {"https://school.test/pim/", "http://127.0.0.1:8080", "http://127.0.0.1:8080/",
         "http://127.0.0.1:8080/recentversionEN.php", "http://127.0.0.1:8080/majKVFR.php", "127.0.0.1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.environment ? c.environment : "(unset)") + " / " +
                     (c.override ? c.override : "(none)"));
        if (c.environment)
            qputenv("PIM_WEB_BASE", c.environment);
        else
            qunsetenv("PIM_WEB_BASE");
        webAddresses::setOverride(c.override ? QUrl(c.override) : QUrl());
        EXPECT_EQ(webAddresses::isConfigured(), !c.maker.isEmpty());
        EXPECT_EQ(webAddresses::makerSite().toString(), c.maker);
        EXPECT_EQ(webAddresses::recentVersionPage(0).toString(), c.update);
        EXPECT_EQ(webAddresses::installerPage(1).toString(), c.installerFr);
        EXPECT_EQ(webAddresses::makerHost(), c.shown);
        EXPECT_FALSE(webAddresses::productSite().toString().contains(".example"));
        // The signature gets two spaces, a dash, two spaces and the shown host only when there is
        // a host to show.
        EXPECT_EQ(globWksp::theSoftwarePrintSignature(),
                  c.shown.isEmpty() ? QString("Pim! Zuzevuv") : "Pim! Zuzevuv  -  " + c.shown);
    }
}

TEST_F(WebAddresses, NoTextNamesAPlaceholderSite) {
    // Every compiled table row is checked, in both its English and its French text.
    for (const auto &row : globWksp::compiledTableRows(nullptr)) {
        EXPECT_FALSE(row.english.contains(".example")) << row.key.toStdString();
        EXPECT_FALSE(row.french.contains(".example")) << row.key.toStdString();
    }
}
