/*
 * Starts the sandbox server from its command line and keeps it running until the process is told
 * to end. The main thread does nothing but wait for the signal; returning then destroys the
 * server.
 */
#include <csignal>
#include <iostream>
#include <span>

#include "server/Data.h"
#include "server/Server.h"

namespace {

constexpr const char* kUsage = "usage: sandbox_server [--port N] [--data FOLDER] [--package FOLDER] [--content FOLDER]";

void print(const std::string& line) {
    std::cout << line + "\n" << std::flush;
}

Sandbox::Server::Options optionsIn(std::span<char*> arguments) {
    // Options come as a name and its value, so an even count also keeps the read of `at + 1` in
    // range. A name given twice takes its last value.
    if (arguments.size() % 2 != 0) throw std::invalid_argument{kUsage};
    Sandbox::Server::Options options{.transcript = print};
    for (std::size_t at = 0; at < arguments.size(); at += 2) {
        const std::string_view name = arguments[at];
        const char* value = arguments[at + 1];
        if (name == "--port") {
            options.port = Sandbox::integer(value);
        } else if (name == "--data") {
            options.dataFolder = value;
        } else if (name == "--package") {
            options.packageFolder = value;
        } else if (name == "--content") {
            options.contentFolder = value;
        } else {
            throw std::invalid_argument{kUsage};
        }
    }
    return options;
}

}  // namespace

int main(int count, char** arguments) try {
    // Blocked before the server's thread exists, so that only `sigwait` hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Skips the program's name. Bad options and a failed start both throw to the handler below,
    // which ends with exit code 1.
    const Sandbox::Server server{optionsIn({arguments + 1, arguments + count})};
    print("listening on " + server.url());
    int ending = 0;
    sigwait(&endings, &ending);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
