#include <QApplication>
#include <gtest/gtest.h>

// Widgets without a display: Qt's offscreen platform draws into memory.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
