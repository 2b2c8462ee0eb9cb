#include "app/AppDelegate.h"
#include "app/LanguageOfSystemCode.h"

#include <algorithm>
#include <iterator>

namespace velquin {
namespace {
constexpr char previouslyUsedLanguageCodeKey[] = "previouslyUsedLanguageCode";
constexpr char previouslyUsedLanguageCode2Key[] = "previouslyUsedLanguageCode2";
constexpr char englishCode[] = "en";
} // namespace

std::optional<LanguageEntry> AppDelegate::languageWithCode(const std::string& code) const {
    const auto isCode = [&code](const LanguageEntry& entry) { return entry.code == code; };
    const auto begin = bingTranslatorLanguages.begin();
    const auto end = bingTranslatorLanguages.end();
    const auto match = std::find_if(begin, end, isCode);
    if (match == end || std::find_if(std::next(match), end, isCode) != end) {
        return std::nullopt;
    }
    return *match;
}

std::optional<LanguageEntry> AppDelegate::getPreviouslyUsedLanguage() const {
    if (const auto stored = appServices_.preferences.stringForKey(previouslyUsedLanguageCodeKey)) {
        if (auto language = languageWithCode(*stored)) {
            return language;
        }
        // Written by hand or by another version: restore as if nothing had been stored.
        appServices_.log.write("Stored language code " + *stored +
                               " matches no language; using the system language");
    }

    const auto preferred = appServices_.locale.preferredLanguages();
    if (!preferred.empty()) {
        if (auto language = languageWithCode(preferred.front())) {
            return language;
        }
    }
    appServices_.log.write("Bing doesnt support system language code " +
                           (preferred.empty() ? std::string("(null)") : preferred.front()));
    // Nearly every system code names a region or script besides its language: a German user's
    // is de-DE.
    if (!preferred.empty()) {
        if (auto language = languageWithCode(catalogueCodeOfLanguage(preferred.front()))) {
            return language;
        }
    }
    return languageWithCode(englishCode);
}

std::optional<LanguageEntry> AppDelegate::getPreviouslyUsedLanguage2() const {
    // What was stored is not consulted: the alternative language starts as English every time.
    return languageWithCode(englishCode);
}

void AppDelegate::showChosenLanguage(MenuItem* languageItem, std::u16string_view titleFormatTail,
                                     const LanguageEntry& language) {
    if (languageItem == nullptr) {
        return;
    }
    languageItem->setTitle(language.flag + std::u16string(titleFormatTail));
    const auto& submenu = languageItem->submenu();
    if (!submenu) {
        return;
    }
    for (const auto& item : submenu->items()) {
        item->setState(MenuItemState::Off);
    }
    const auto position =
        std::find(bingTranslatorLanguages.begin(), bingTranslatorLanguages.end(), language);
    const auto index = static_cast<std::size_t>(position - bingTranslatorLanguages.begin());
    if (index < submenu->items().size()) {
        submenu->items()[index]->setState(MenuItemState::On);
    }
}

void AppDelegate::setLanguage(const LanguageEntry& language) {
    showChosenLanguage(destLanguageMenuItem.get(), u" Destination Language", language);
    currentDstLanguageCode = language.code;
    appServices_.preferences.setString(previouslyUsedLanguageCodeKey, currentDstLanguageCode);
    appServices_.preferences.synchronize();
}

void AppDelegate::setLanguage2(const LanguageEntry& language) {
    showChosenLanguage(destLanguageMenuItem2.get(), u" Alternative Destination Language", language);
    currentDstLanguageCode2 = language.code;
    appServices_.preferences.setString(previouslyUsedLanguageCode2Key, currentDstLanguageCode2);
    appServices_.preferences.synchronize();
}

std::optional<LanguageEntry> AppDelegate::languageAtPositionOf(const MenuItem* sender) const {
    if (sender == nullptr || sender->menu() == nullptr) {
        return std::nullopt;
    }
    const auto index = sender->menu()->indexOfItem(*sender);
    if (!index || *index >= bingTranslatorLanguages.size()) {
        return std::nullopt;
    }
    return bingTranslatorLanguages[*index];
}

void AppDelegate::selectedLanguage(const MenuItem* sender) {
    if (const auto language = languageAtPositionOf(sender)) {
        setLanguage(*language);
    }
}

void AppDelegate::selectedLanguage2(const MenuItem* sender) {
    if (const auto language = languageAtPositionOf(sender)) {
        setLanguage2(*language);
    }
}

} // namespace velquin
