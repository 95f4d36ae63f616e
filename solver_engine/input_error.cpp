/*
 * Builds an InputError's what() text by filling the sentence's numbered places and putting the
 * place and ": " in front when a place is given. The unfilled sentence, the arguments and the
 * place are kept as well.
 */
#include "solver_engine/input_error.h"

namespace tarvena {

namespace {

std::string message_of(const std::string &sentence, const std::vector<std::string> &args,
                       const std::string &place)
{
    const std::string filled = fill_sentence(sentence, args);
    // E.g. place "OOP range" with sentence "bad %1" and argument "x" gives "OOP range: bad x".
    return place.empty() ? filled : place + ": " + filled;
}

} // namespace

// The base class is initialized first, so message_of reads sentence and args before the members
// move from them.
InputError::InputError(std::string sentence, std::vector<std::string> args, std::string place)
    : std::invalid_argument(message_of(sentence, args, place)), sentence_(std::move(sentence)),
      args_(std::move(args)), place_(std::move(place))
{
}

std::string fill_sentence(std::string_view sentence, const std::vector<std::string> &args)
{
    std::string out;
    out.reserve(sentence.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const char next = i + 1 < sentence.size() ? sentence[i + 1] : '\0';
        // Only %1..%9 with a matching argument are replaced, using up two characters; "%0", a
        // trailing '%' or a number past args stays as written.
        if (sentence[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            out += args[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out.push_back(sentence[i]);
        }
    }
    return out;
}

} // namespace tarvena
