// A decimal-comma C locale for the tests of the readers, which must read "0.5" the same whatever
// locale the program runs under.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tarvena_test {

// Makes de_DE.UTF-8 the C library's locale. A system without it gets a copy compiled once into
// the build's test folder (not the temporary folder, so that no run leaves one behind) and found
// through LOCPATH, which is set only after the copy exists, as the C library remembers a failed
// lookup per path. False when neither works.
inline bool useDecimalCommaLocale()
{
    constexpr const char *kName = "de_DE.UTF-8";
    if (std::setlocale(LC_ALL, kName) != nullptr)
        return true;
    const std::filesystem::path dir = TARVENA_TEST_LOCALES;
    const std::filesystem::path locale = dir / kName;
    if (!std::filesystem::exists(locale / "LC_NUMERIC")) {
        std::error_code ignored;
        std::filesystem::create_directories(dir, ignored);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + locale.string() + "' >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());
    }
    ::setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_ALL, kName) != nullptr;
}

} // namespace tarvena_test
