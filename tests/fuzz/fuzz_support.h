// Shared checks of the fuzz targets: a reader may refuse its input only with one of its own
// messages and exception kinds; anything else (another exception type, a message no reader
// writes, a crash or a sanitizer report) ends the run as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "solver_engine/input_error.h"

namespace tarvena_fuzz {

[[noreturn]] inline void finding(const char *what, std::string_view detail)
{
    std::fprintf(stderr, "FINDING: %s: %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

// The message must begin with one of `prefixes`.
inline void expect_message(const std::exception &error,
                           std::initializer_list<std::string_view> prefixes)
{
    const std::string_view message = error.what();
    for (std::string_view prefix : prefixes) {
        if (message.substr(0, prefix.size()) == prefix)
            return;
    }
    finding("unexpected error message", message);
}

// A refusal of typed text is a sentence about the text: its wording (the sentence and the place,
// not the pieces of the text it quotes) never names the functions that read it.
inline void expect_plain_sentence(const tarvena::InputError &error)
{
    for (const std::string &wording : {error.sentence(), error.place()}) {
        for (std::string_view word : {"stof", "strto", "from_chars", "std::", "argument", "hex="}) {
            if (wording.find(word) != std::string::npos)
                finding("a refusal names a library function", wording);
        }
    }
}

// Runs `read`; an InputError (a sentence about typed text), or a std::invalid_argument or
// std::out_of_range with a known message, is a refusal and gives false, success gives true.
template <typename Read>
bool read_or_refuse(Read &&read, std::initializer_list<std::string_view> prefixes)
{
    try {
        read();
        return true;
    } catch (const tarvena::InputError &error) {
        expect_plain_sentence(error);
    } catch (const std::invalid_argument &error) {
        expect_message(error, prefixes);
    } catch (const std::out_of_range &error) {
        expect_message(error, prefixes);
    } catch (const std::exception &error) {
        finding("unexpected exception kind", error.what());
    }
    return false;
}

// Messages of the card readers.
inline constexpr std::initializer_list<std::string_view> kCardMessages = {
    "Board must have 6, 8 or 10 characters",
    "Card token must consist of two characters",
    "Invalid rank character",
    "Invalid suit character",
    "Flop string must contain exactly three cards",
    "Flop cards must be unique",
    "Cards must differ",
    "Duplicate cards are not allowed",
    "Card code must be in [0, 52)",
};

} // namespace tarvena_fuzz
