/*
 * Starts the application, offers this launch's arguments to a program already running, and
 * otherwise runs its own.
 */
#include "app/startup.h"
#include "platform/runtimeapplication.h"
#include "platform/sessioninstance.h"

int main(int argc, char** argv) {
    tq::RuntimeApplication runtime(argc, argv);
    tq::RuntimeApplication::setApplicationName(QStringLiteral("TermoQuill"));
    tq::RuntimeApplication::setOrganizationName(QStringLiteral("TermoQuill"));
    tq::Startup program;
    // Any status held, even 0, ends this process before run is reached.
    if (const std::optional<int> status = program.handedToRunningProgram(
            tq::RuntimeApplication::arguments(), tq::SessionInstance::ChannelForThisSession()))
        return *status;
    return program.run();
}
