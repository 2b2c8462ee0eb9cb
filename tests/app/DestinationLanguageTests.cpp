#include "app/SimulatedRun.h"
#include "support/TemporaryDirectory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace velquin {
namespace {

const std::u16string psFlag = u"\U0001F1F5\U0001F1F8";
const std::u16string cnFlag = u"\U0001F1E8\U0001F1F3";
const std::u16string esFlag = u"\U0001F1EA\U0001F1F8";
const std::u16string gbFlag = u"\U0001F1EC\U0001F1E7";

// The position of the one checked item of `item`'s submenu; no value unless exactly one is.
std::optional<std::size_t> checkedPosition(const MenuItem& item) {
    std::optional<std::size_t> checked;
    const auto& items = item.submenu()->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->state() == MenuItemState::On) {
            if (checked) {
                return std::nullopt;
            }
            checked = i;
        }
    }
    return checked;
}

std::size_t positionOf(const std::string& code) {
    const auto catalogue = makeLanguageCatalogue();
    return static_cast<std::size_t>(
        std::find_if(catalogue.begin(), catalogue.end(),
                     [&code](const LanguageEntry& entry) { return entry.code == code; }) -
        catalogue.begin());
}

TEST(LanguageCatalogueTest, HoldsTheThirtyEightRowsInNameOrder) {
    const auto catalogue = makeLanguageCatalogue();
    ASSERT_EQ(catalogue.size(), 38u);
    EXPECT_EQ(catalogue.front(), (LanguageEntry{"ar", u"Arabic", psFlag}));
    EXPECT_EQ(catalogue[2], (LanguageEntry{"ca", u"Catalan", esFlag}));
    EXPECT_EQ(catalogue[3], (LanguageEntry{"zh-CN", u"Chinese (Simplified)", cnFlag}));
    EXPECT_EQ(catalogue[4], (LanguageEntry{"zh-TW", u"Chinese (Traditional)", cnFlag}));
    EXPECT_EQ(catalogue[9], (LanguageEntry{"en", u"English", gbFlag}));
    EXPECT_EQ(catalogue[15], (LanguageEntry{"iw", u"Hebrew", u"\U0001F1EE\U0001F1F1"}));
    EXPECT_EQ(catalogue[32], (LanguageEntry{"es", u"Spanish", esFlag}));
    EXPECT_EQ(catalogue.back(), (LanguageEntry{"vi", u"Vietnamese", u"\U0001F1FB\U0001F1F3"}));

    EXPECT_TRUE(std::is_sorted(catalogue.begin(), catalogue.end(),
                               [](const auto& a, const auto& b) { return a.name < b.name; }));
    std::set<std::string> codes;
    std::set<std::u16string> names;
    for (const auto& entry : catalogue) {
        codes.insert(entry.code);
        names.insert(entry.name);
        // Two regional-indicator symbols, each a surrogate pair.
        ASSERT_EQ(entry.flag.size(), 4u) << entry.code;
        EXPECT_EQ(entry.flag[0], u'\xD83C');
        EXPECT_GE(entry.flag[1], u'\xDDE6');
        EXPECT_LE(entry.flag[1], u'\xDDFF');
    }
    EXPECT_EQ(codes.size(), 38u);
    EXPECT_EQ(names.size(), 38u);
}

TEST(DestinationLanguageTest, StartUpRestoresTheStoredOrTheSystemLanguageOrItsLanguagePart) {
    struct Case {
        std::optional<std::string> stored;
        std::vector<std::string> preferred;
        std::string expected;
        std::optional<std::string> logLine;
    };
    const std::string unsupported = "Bing doesnt support system language code ";
    const Case cases[] = {
        {std::nullopt, {"fr", "en"}, "fr", std::nullopt},
        {std::nullopt, {"zh-CN"}, "zh-CN", std::nullopt},
        // A code the catalogue lacks is logged, and its language is tried before English.
        {std::nullopt, {"en-US"}, "en", unsupported + "en-US"},
        {std::nullopt, {"de-DE"}, "de", unsupported + "de-DE"},
        {std::nullopt, {"ja-JP"}, "ja", unsupported + "ja-JP"},
        {std::nullopt, {"pt-BR", "pt"}, "pt", unsupported + "pt-BR"},
        {std::nullopt, {"sr-Latn-RS"}, "sr", unsupported + "sr-Latn-RS"},
        {std::nullopt, {"he-IL"}, "iw", unsupported + "he-IL"},
        {std::nullopt, {"nb-NO"}, "no", unsupported + "nb-NO"},
        {std::nullopt, {"nn"}, "no", unsupported + "nn"},
        {std::nullopt, {"zh-Hans-CN"}, "zh-CN", unsupported + "zh-Hans-CN"},
        {std::nullopt, {"zh-SG"}, "zh-CN", unsupported + "zh-SG"},
        {std::nullopt, {"zh-Hant-TW"}, "zh-TW", unsupported + "zh-Hant-TW"},
        {std::nullopt, {"zh-HK"}, "zh-TW", unsupported + "zh-HK"},
        {std::nullopt, {"zh-MO"}, "zh-TW", unsupported + "zh-MO"},
        {std::nullopt, {"C"}, "en", unsupported + "C"},
        {std::nullopt, {"xx-YY"}, "en", unsupported + "xx-YY"},
        {std::nullopt, {}, "en", unsupported + "(null)"},
        {"de", {"fr"}, "de", std::nullopt},
        {"xx",
         {"fr"},
         "fr",
         "Stored language code xx matches no language; using the system language"},
        {"EN",
         {"it"},
         "it",
         "Stored language code EN matches no language; using the system language"},
    };
    for (const auto& c : cases) {
        SimulatedRun run;
        run.shell.locale.setPreferredLanguages(c.preferred);
        if (c.stored) {
            run.desktop.preferences.setString("previouslyUsedLanguageCode", *c.stored);
        }
        run.start();
        const auto label = c.stored.value_or("-") + " / " +
                           (c.preferred.empty() ? std::string("-") : c.preferred.front());

        auto& app = run.app();
        EXPECT_EQ(app.currentDstLanguageCode, c.expected) << label;
        EXPECT_EQ(run.desktop.preferences.stringForKey("previouslyUsedLanguageCode"), c.expected)
            << label;
        const auto expectedEntry = app.languageWithCode(c.expected);
        ASSERT_TRUE(expectedEntry) << label;
        EXPECT_EQ(app.destLanguageMenuItem->title(), expectedEntry->flag + u" Destination Language")
            << label;
        EXPECT_EQ(checkedPosition(*app.destLanguageMenuItem), positionOf(c.expected)) << label;
        if (c.logLine) {
            EXPECT_EQ(run.desktop.log.lines(), std::vector<std::string>{*c.logLine}) << label;
        } else {
            EXPECT_TRUE(run.desktop.log.lines().empty()) << label;
        }

        EXPECT_EQ(app.currentDstLanguageCode2, "en") << label;
        EXPECT_EQ(app.destLanguageMenuItem2->title(), gbFlag + u" Alternative Destination Language")
            << label;
        EXPECT_EQ(checkedPosition(*app.destLanguageMenuItem2), positionOf("en")) << label;
    }
}

TEST(DestinationLanguageTest, EachChoiceMovesTheOneCheckMarkAndIsOnDiskAtOnce) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "preferences.json";
    SimulatedRun run(file);
    run.start();
    auto& app = run.app();

    struct Choice {
        std::size_t submenu;
        std::string code;
    };
    const Choice choices[] = {{1, "zh-TW"}, {2, "de"}, {1, "fr"}, {2, "ar"}, {1, "vi"}};
    std::string destination = app.currentDstLanguageCode;
    std::string alternative = app.currentDstLanguageCode2;
    for (const auto& choice : choices) {
        ASSERT_TRUE(run.statusItem().chooseItem({choice.submenu, positionOf(choice.code)}));
        (choice.submenu == 1 ? destination : alternative) = choice.code;

        EXPECT_EQ(app.currentDstLanguageCode, destination);
        EXPECT_EQ(app.currentDstLanguageCode2, alternative);
        EXPECT_EQ(checkedPosition(*app.destLanguageMenuItem), positionOf(destination));
        EXPECT_EQ(checkedPosition(*app.destLanguageMenuItem2), positionOf(alternative));
        SimLog log;
        PreferencesStore onDisk(log, file);
        EXPECT_EQ(onDisk.stringForKey("previouslyUsedLanguageCode"), destination);
        EXPECT_EQ(onDisk.stringForKey("previouslyUsedLanguageCode2"), alternative);
        if (choice.code == "zh-TW") {
            EXPECT_EQ(app.destLanguageMenuItem->title(), cnFlag + u" Destination Language");
        }
    }
}

TEST(DestinationLanguageTest, ARestartKeepsTheDestinationAndBringsEnglishBackAsAlternative) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "preferences.json";
    {
        SimulatedRun run(file);
        run.start();
        run.statusItem().chooseItem({1, positionOf("ja")});
        run.statusItem().chooseItem({2, positionOf("de")});
    }
    SimulatedRun again(file);
    again.shell.locale.setPreferredLanguages({"fr"});
    again.start();
    EXPECT_EQ(again.app().currentDstLanguageCode, "ja");
    EXPECT_EQ(again.app().currentDstLanguageCode2, "en");
    EXPECT_EQ(again.app().destLanguageMenuItem2->title().substr(0, 4), gbFlag);
}

TEST(DestinationLanguageTest, OnlyWholeExactCodesAndLanguageItemsChooseALanguage) {
    SimulatedRun run;
    run.start();
    auto& app = run.app();
    for (const auto* code : {"EN", "zh", "", "en "}) {
        EXPECT_FALSE(app.languageWithCode(code)) << code;
    }
    EXPECT_EQ(app.languageWithCode("zh-TW")->name, u"Chinese (Traditional)");

    MenuItem notInAMenu(u"French", nullptr, u"");
    app.selectedLanguage(&notInAMenu);
    app.selectedLanguage(nullptr);
    app.selectedLanguage2(nullptr);
    EXPECT_EQ(app.currentDstLanguageCode, "en");
    EXPECT_EQ(app.currentDstLanguageCode2, "en");
}

} // namespace
} // namespace velquin
