// Board text: whatever the reader accepts is written back card by card and reads the same.
#include "fuzz_support.h"

#include "solver_engine/cards.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The fuzzer's bytes are viewed as text without copying, so the view is valid only during this
    // call.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    tarvena::BoardCards board{};
    // A refusal with a known card message ends the run quietly; any other exception kind or
    // message aborts as a finding.
    if (!tarvena_fuzz::read_or_refuse([&] { board = tarvena::parse_board_cards(text); },
                                      tarvena_fuzz::kCardMessages))
        return 0;

    std::string written;
    for (tarvena::CardCode card : board) {
        // Empty slots hold kNoCard and are skipped, so only real cards reach the written text.
        if (card != tarvena::kNoCard)
            written += tarvena::card_to_string(card);
    }
    // This mirrors the reader's own rule that a board has 6, 8 or 10 characters.
    if (written.size() != 6 && written.size() != 8 && written.size() != 10)
        tarvena_fuzz::finding("accepted board has an odd card count", written);
    tarvena::BoardCards again{};
    // Unlike the first read, a refusal of the written text is a finding, not a quiet exit.
    if (!tarvena_fuzz::read_or_refuse([&] { again = tarvena::parse_board_cards(written); },
                                      tarvena_fuzz::kCardMessages))
        tarvena_fuzz::finding("written board is refused", written);
    if (again != board)
        tarvena_fuzz::finding("written board reads differently", written);
    return 0;
}
