#include "capture/CaptureFixture.h"

#include <random>

namespace velquin {
namespace {

// Whatever the user had on the pasteboard, and however quickly the editor acts within the wait,
// a capture and a paste leave exactly the user's items, type by type and byte by byte.
class PasteboardPropertyTest : public CaptureFixture {
protected:
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(engine() % bound); }

    std::vector<SimPasteboardItem> randomItems() {
        std::vector<std::string> pool{PasteboardType::string, "public.png",       "public.rtf",
                                      "public.html",          "public.file-url",  "com.adobe.pdf",
                                      "com.example.private",  "dyn.ah62d4rv4gu8y"};
        std::vector<SimPasteboardItem> items(below(5));
        for (auto& item : items) {
            std::shuffle(pool.begin(), pool.end(), engine);
            for (std::size_t type = 0, count = below(5); type < count; ++type) {
                // Now and then a type whose data its writer cannot produce.
                if (below(6) == 0) {
                    item.push_back({pool[type], std::nullopt});
                    continue;
                }
                PasteboardData data(below(48));
                for (auto& byte : data) {
                    byte = static_cast<std::uint8_t>(engine());
                }
                item.push_back({pool[type], std::move(data)});
            }
        }
        return items;
    }

    std::mt19937 engine{20240611};
};

TEST_F(PasteboardPropertyTest, ThousandsOfCapturesAndPastesGiveBackExactlyTheUsersItems) {
    for (int round = 0; round < 1000; ++round) {
        const auto items = randomItems();
        desktop.pasteboard.writeAsAnotherApplication(items);
        const bool selected = below(4) != 0;
        editor.setDocument(u"Hello world", 0, selected ? 5 : 0);
        editor.copyDelay = static_cast<double>(below(140)) / 1000;
        editor.pasteDelay = static_cast<double>(below(140)) / 1000;

        ASSERT_EQ(AccessibilityManager::getStringForCurrentUIElement(),
                  selected ? u"Hello" : u"Hello world")
            << round;
        // With nothing selected the editor's Copy is disabled, and nothing touched the items.
        ASSERT_EQ(desktop.pasteboard.items(), selected ? restored(items) : items) << round;

        AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(u"Hallo");
        ASSERT_EQ(editor.text(), selected ? u"Hallo world" : u"HalloHello world") << round;
        ASSERT_EQ(desktop.pasteboard.items(), restored(items)) << round;
    }
}

} // namespace
} // namespace velquin
