#include "app/AppDelegate.h"

namespace velquin {
namespace {
constexpr char statusImageName[] = "LightAndDarkIcon";
constexpr char highlightedStatusImageName[] = "AppIcon-Inverted-32";
constexpr Size statusImageSize{17, 17};
constexpr double statusItemLength = 20;

std::optional<Image> statusImage(const NamedImages& images, const std::string& name) {
    auto image = images.imageNamed(name);
    if (image) {
        image->size = statusImageSize;
    }
    return image;
}
} // namespace

std::shared_ptr<MenuItem> AppDelegate::menuItem(std::u16string title,
                                                MenuItem::Action action) const {
    // No item shows or answers a key equivalent.
    return std::make_shared<MenuItem>(std::move(title), std::move(action), u"");
}

void AppDelegate::addStatusBarItem() {
    const auto image = statusImage(appServices_.images, statusImageName);
    const auto alternateImage = statusImage(appServices_.images, highlightedStatusImageName);

    statusItem = appServices_.statusBar.statusItemWithLength(VariableStatusItemLength);
    if (statusItem) {
        statusItem->setTitle(u"");
        statusItem->setImage(image);
        statusItem->setAlternateImage(alternateImage);
        statusItem->setHighlightMode(true);
        statusItem->setLength(statusItemLength);
    }

    auto& application = appServices_.application;
    const auto quit = [&application](MenuItem&) { application.terminate(); };

    statusItemMenuAppNotTrusted = std::make_shared<Menu>();
    statusItemMenuAppNotTrusted->addItem(
        menuItem(u"Make Velquin trusted", [this](MenuItem&) { makeTrustedMenuItem(); }));
    statusItemMenuAppNotTrusted->addItem(menuItem(u"Quit Velquin", quit));

    statusItemMenuAppTrusted = std::make_shared<Menu>();
    auto settingsMenu = std::make_shared<Menu>();
    settingsMenu->addItem(
        menuItem(u"Check for updates...", [this](MenuItem& sender) { checkForUpdates(&sender); }));
    auto autostart = menuItem(appServices_.wording.startAtLoginItemTitle(),
                              [this](MenuItem& sender) { setAutostartWithOSX(&sender); });
    autostart->setState(appServices_.loginItems.isInLoginItems() ? MenuItemState::On
                                                                 : MenuItemState::Off);
    settingsMenu->addItem(std::move(autostart));
    settingsMenu->addItem(
        menuItem(u"Keyboard Preferences...", [this](MenuItem&) { showPreferencesWindow(); }));
    // Only where the desktop has something to offer, so that the menu stays as it was elsewhere.
    if (appServices_.desktopBindings) {
        if (const auto offer = appServices_.desktopBindings->offer()) {
            settingsMenu->addItem(
                menuItem(offer->menuTitle, [this](MenuItem&) { offerDesktopBindings(); }));
        }
    }
    auto myVelquin = menuItem(u"My Velquin", nullptr);
    myVelquin->setSubmenu(std::move(settingsMenu));
    statusItemMenuAppTrusted->addItem(std::move(myVelquin));

    bingTranslatorLanguages = makeLanguageCatalogue();

    auto destinationMenu = std::make_shared<Menu>();
    auto alternativeMenu = std::make_shared<Menu>();
    for (const auto& language : bingTranslatorLanguages) {
        const auto title = language.flag + u" " + language.name;
        destinationMenu->addItem(
            menuItem(title, [this](MenuItem& sender) { selectedLanguage(&sender); }));
        alternativeMenu->addItem(
            menuItem(title, [this](MenuItem& sender) { selectedLanguage2(&sender); }));
    }

    destLanguageMenuItem = menuItem(u"", nullptr);
    destLanguageMenuItem->setSubmenu(std::move(destinationMenu));
    statusItemMenuAppTrusted->addItem(destLanguageMenuItem);
    destLanguageMenuItem2 = menuItem(u"", nullptr);
    destLanguageMenuItem2->setSubmenu(std::move(alternativeMenu));
    statusItemMenuAppTrusted->addItem(destLanguageMenuItem2);

    statusItemMenuAppTrusted->addItem(MenuItem::separatorItem());
    statusItemMenuAppTrusted->addItem(menuItem(u"Quit Velquin", quit));

    installStatusMenu(statusItemMenuAppTrusted);

    // In the same pass as installing the menu, so it is never seen without its titles.
    if (const auto language = getPreviouslyUsedLanguage()) {
        setLanguage(*language);
    }
    if (const auto language = getPreviouslyUsedLanguage2()) {
        setLanguage2(*language);
    }
}

void AppDelegate::installStatusMenu(const std::shared_ptr<Menu>& menu) {
    if (statusItem) {
        statusItem->setMenu(menu);
    }
}

} // namespace velquin
