// testMain.cpp — every test program runs under the offscreen platform inside one QApplication.
#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The update check never leaves the machine: tests that want it point it at 127.0.0.1.
    qputenv("PIM_NO_NETWORK", "1");
    // Every frame the canvas paints only where it changed is painted whole as well, and must agree.
    qputenv("PIM_CHECK_DAMAGE", "1");
    // Programs a test starts talk to each other, never to a program the user has running.
    if (qEnvironmentVariableIsEmpty("PIM_INSTANCE_NAME"))
        qputenv("PIM_INSTANCE_NAME", "pim-test-" + QByteArray::number(QCoreApplication::applicationPid()));
    QApplication app(argc, argv);
    // What tests keep between runs (recent files, the last folder used) stays out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
