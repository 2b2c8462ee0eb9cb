#include "backends/linux/atspi/MenuBarOrder.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using Order = std::vector<std::optional<std::size_t>>;
constexpr std::nullopt_t standIn = std::nullopt;

TEST(MenuBarOrderTest, PutsTheEditMenuFourthAndKeepsEveryMenu) {
    struct Case {
        std::size_t menus;
        std::optional<std::size_t> edit;
        Order order;
    };
    const Case cases[] = {
        // File, Edit, Search, View: the usual GTK bar.
        {4, 1, {standIn, standIn, 0, 1, 2, 3}},         {2, 0, {standIn, standIn, standIn, 0, 1}},
        {4, 3, {standIn, standIn, 2, 3, 0, 1}},         {1, 0, {standIn, standIn, standIn, 0}},
        {3, std::nullopt, {standIn, standIn, 0, 1, 2}}, {0, std::nullopt, {standIn, standIn}},
    };
    for (const auto& c : cases) {
        const auto order = menuBarOrder(c.menus, c.edit);
        EXPECT_EQ(order, c.order) << c.menus << " menus";
        if (c.edit) {
            EXPECT_EQ(order.at(editMenuPosition), c.edit);
        }
    }
}

} // namespace
} // namespace velquin
