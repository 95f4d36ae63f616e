// Project files, through the reader the program opens them with. A refused file says why with one
// of the reader's own messages; an accepted one holds only what the controller can show (child
// indexes, cache rows and locks inside the restored tree, lock probabilities in [0, 1], hand
// classes as lock keys, no node with more actions than its kind may have), a save takes it, and
// what it writes back opens again to the same project and writes the same bytes.
#include "fuzz_support.h"

#include "app/project_checks.h"
#include "app/project_file.h"

#include <QBuffer>
#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

namespace pf = tarvena_app::project_file;

constexpr std::initializer_list<std::string_view> kProjectMessages = {
    "Invalid JSON",
    "Unrecognized project format",
    "Unsupported project version",
    "Damaged project file: ",
};

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray written(const pf::Contents &contents, std::string_view input)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!pf::write(buffer, contents))
        tarvena_fuzz::finding("writing an accepted project failed", input);
    return bytes;
}

template <typename Cache>
void check_rows(const Cache &cache, int nodes, std::string_view input)
{
    for (auto it = cache.cbegin(); it != cache.cend(); ++it)
        if (it.key() < 0 || it.key() >= nodes)
            tarvena_fuzz::finding("cache row outside the tree", input);
}

void check_contents(const pf::Contents &c, std::string_view input)
{
    const int nodes = c.results.nodeCount();
    if (!c.hasResults && nodes != 0)
        tarvena_fuzz::finding("tree restored without results", input);
    if (const auto *tree = c.results.tree.get()) {
        // A tree from the root: every node but the root is the child of exactly one action.
        std::vector<int> parents(tree->size(), 0);
        for (std::size_t i = 0; i < tree->size(); ++i) {
            if (tree->actions(i).size() >
                tarvena_app::project_checks::maxActions(tree->text(tree->node(i).nodeType)))
                tarvena_fuzz::finding("more actions than the node's kind may have", input);
        }
        for (std::size_t i = 0; i < tree->size(); ++i)
            for (const auto &action : tree->actions(i)) {
                if (action.childIndex < -1 || action.childIndex >= nodes)
                    tarvena_fuzz::finding("child index outside the tree", input);
                else if (action.childIndex >= 0)
                    ++parents[std::size_t(action.childIndex)];
            }
        for (std::size_t i = 0; i < parents.size(); ++i)
            if (parents[i] != (i == 0 ? 0 : 1))
                tarvena_fuzz::finding("child indexes that do not form a tree", input);
    }
    check_rows(c.caches.handStrategy, nodes, input);
    check_rows(c.caches.actionStats, nodes, input);
    check_rows(c.caches.handCombos, nodes, input);
    check_rows(c.caches.handBuckets, nodes, input);
    check_rows(c.caches.seatHandCombosOop, nodes, input);
    check_rows(c.caches.seatHandCombosIp, nodes, input);
    for (auto node = c.locks.cbegin(); node != c.locks.cend(); ++node) {
        if (node.key() < 0 || node.key() >= nodes)
            tarvena_fuzz::finding("lock outside the tree", input);
        const auto actions = c.results.tree->node(std::size_t(node.key())).actionCount;
        for (auto hand = node->cbegin(); hand != node->cend(); ++hand) {
            if (!tarvena_app::isHandClassLabel(QString::fromUtf8(hand.key())))
                tarvena_fuzz::finding("lock of something that is not a hand class", input);
            if (hand->actionIndex < 0 || std::uint32_t(hand->actionIndex) >= actions)
                tarvena_fuzz::finding("lock of an action the node lacks", input);
            if (!(hand->actionProb >= 0.0 && hand->actionProb <= 1.0))
                tarvena_fuzz::finding("lock probability outside [0, 1]", input);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::string_view input = view(bytes);
    const pf::ReadOutcome read = pf::parse(bytes);
    if (!read.ok) {
        if (read.error.isEmpty())
            tarvena_fuzz::finding("refused without a message", input);
        const QByteArray error = read.error.toUtf8();
        tarvena_fuzz::expect_message(std::runtime_error(error.toStdString()), kProjectMessages);
        return 0;
    }
    if (!read.error.isEmpty())
        tarvena_fuzz::finding("accepted with a message", input);
    check_contents(read.contents, input);
    if (!pf::saveProblem(read.contents).isEmpty())
        tarvena_fuzz::finding("a save refuses what the reader took",
                              view(pf::saveProblem(read.contents).toUtf8()));

    // Written back, the project opens again to the same project and writes the same bytes.
    const QByteArray first = written(read.contents, input);
    const pf::ReadOutcome again = pf::parse(first);
    if (!again.ok)
        tarvena_fuzz::finding("written project is refused", view(again.error.toUtf8()));
    const pf::Contents &a = read.contents;
    const pf::Contents &b = again.contents;
    if (a.project != b.project || a.lastUiCfg != b.lastUiCfg || a.hasResults != b.hasResults ||
        a.results.nodeCount() != b.results.nodeCount() ||
        a.results.boardText != b.results.boardText || a.results.summary != b.results.summary ||
        a.results.rootActions != b.results.rootActions ||
        a.caches.handCombos.size() != b.caches.handCombos.size() ||
        a.locks.size() != b.locks.size())
        tarvena_fuzz::finding("written project opens as another project", view(first));
    if (written(again.contents, input) != first)
        tarvena_fuzz::finding("written project does not write back the same", view(first));
    return 0;
}
