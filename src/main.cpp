#include "app/startup.h"
#include "platform/runtimeapplication.h"

int main(int argc, char** argv) {
    tq::RuntimeApplication runtime(argc, argv);
    tq::RuntimeApplication::setApplicationName(QStringLiteral("TermoQuill"));
    tq::RuntimeApplication::setOrganizationName(QStringLiteral("TermoQuill"));
    tq::Startup program;
    return program.run();
}
