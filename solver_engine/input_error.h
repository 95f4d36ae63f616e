// Errors in text that a user wrote (a range, a size list), told in terms of that text.
//
// An error carries a fixed English sentence with numbered places ("weight %1 of %2 is above 1")
// and the pieces of the input that fill them ("50", "98s"), and optionally the place the text
// came from ("OOP range"). what() is the filled English sentence, the place in front of it. The
// engine has no translator: the application translates the sentence and the place and fills in
// the same pieces, and the interface's own readers use the same sentences.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvena {

class InputError : public std::invalid_argument
{
public:
    InputError(std::string sentence, std::vector<std::string> args, std::string place = {});

    const std::string &sentence() const { return sentence_; }
    const std::vector<std::string> &args() const { return args_; }
    // Where the text came from, in English ("OOP flop bet sizes"); empty when not said.
    const std::string &place() const { return place_; }

    // The same error, said of the text found at `place`.
    InputError at(std::string place) const
    {
        return InputError(sentence_, args_, std::move(place));
    }

private:
    std::string sentence_;
    std::vector<std::string> args_;
    std::string place_;
};

// The sentence with %1 .. %9 replaced by args[0] .. args[8] (a place without an argument stays).
std::string fill_sentence(std::string_view sentence, const std::vector<std::string> &args);

} // namespace tarvena
