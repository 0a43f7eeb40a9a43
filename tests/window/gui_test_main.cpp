// Runs the window tests inside one application object, on the offscreen platform unless told otherwise.
#include "engine_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace selvane;

int main(int argc, char **argv)
{
    test::PrepareEngineEnvironment(QStringLiteral("selvane-gui-tests"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
