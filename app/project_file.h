// Project files: one spot with what was learned about it (the interface's project record, the
// results of the last solve with their tree metadata, the per-node answers kept for them, the
// node locks and the last solve request) as one JSON document tagged "format" "tarvena_project",
// "version" 1.
//
// Writing streams the JSON text (without blanks or line breaks, members in ascending key order:
// the layout of QJsonDocument's compact form, which keeps a flop project at less than half the
// bytes of the indented one) straight from the compact tree records, so a large tree is never
// turned into one map per node first; it goes through an atomic save file, so an existing file
// is replaced only by a complete new one. Any layout reads back. A save writes only what reads
// back: a project the reader would refuse (a text of the record longer than such a text can be,
// results of another board than the record's) is not written, and a file that would be larger
// than kMaxFileBytes is not committed; either way the earlier file stays and the user is told.
//
// Reading is strict: only a regular file of at most kMaxFileBytes is read (a FIFO or a device is
// refused at once, without waiting for a writer), and a file that is not a project, has another
// version, is not valid JSON (json_tree.h: RFC 8259, no more), holds a value of the wrong type, a
// number out of range or a hand or board that is not one, is refused as a whole with a message
// saying why; so is one whose child indexes do not form a tree from the root, whose results are
// not of the tree's board or not of the project record's (one check, whether or not the results
// name their board), whose counts pass what a spot of this program can have (a range text longer
// than any range, more actions at a node than its kind may have, per-node answers longer than the
// node's actions or hands), whose cache rows hold values of the wrong type or list a hand with a
// card of the board, or whose project record holds a value the setup page would not take
// (project_checks.h). Missing members read as their empty value. Cache rows and locks that point
// outside the restored tree are dropped.
//
// Only what the program reads is built: the project record's known fields one by one, the
// known members of every other part; anything else (a field of a later version, padding) is
// checked as JSON and skipped. Reading is linear in the file's size, and what it builds is
// charged to a budget (read_budget.h) of no more than the machine's available memory; the file's
// bytes, the parsed document and the tree (all but the per-hand answers of the caches, which are
// kept as the variants the results page reads) to at most kMemoryPerFileByte times the file's
// size plus kMemoryAnyFile. A file that would need more is refused on the way, before the rest is
// built. Large parts are read on a few threads, fewer when no more can be started (down to the
// calling thread alone).
//
// A location is a "file:" URL or a bare absolute path (file_location.h). Saving never replaces
// what is not a regular file (a FIFO, a device, a folder).
//
// Errors are translated in the context "AppController". Nothing here throws.
//
// Threads: any thread; no shared state (the controller calls it on the interface thread).
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <limits>
#include <memory>

#include "app/json_tree.h"
#include "app/node_locks.h"
#include "app/node_results.h"
#include "app/session/node_meta_table.h"

namespace tarvena_app::project_file {

// Largest project file that is written and read, in bytes: the most the parser takes (positions
// in 32 bits). Below it, the memory available decides what opens: a file is read only when the
// machine has room for its bytes and what is built of them.
inline constexpr qint64 kMaxFileBytes = qint64(JsonTree::kMaxTextBytes);

// What reading a file may take at most for its bytes, the parsed document and the tree, in
// bytes: this many per byte of the file, and this much for any file.
inline constexpr std::uint64_t kMemoryPerFileByte = 6;
inline constexpr std::uint64_t kMemoryAnyFile = std::uint64_t(32) << 20;

// The results part of a project: the controller's result values and the tree on show.
struct Results {
    QString summary;
    int startingPot = 0; // chips
    int iterations = 0;
    double exploitability = 0.0; // chips; NaN when the file held null
    double evOop = 0.0;
    double evIp = 0.0;
    QVariantList rootActions; // RootActionMaps: "name", "actionType", "frequency" (float)
    QString boardText;        // the solved board ("KsQh7d"), or empty
    std::shared_ptr<const NodeMetaTable> tree; // null or empty: no tree
    int effectiveStack = 0;                    // chips, on every node's map
    // The frequencies and per-node answers were made the way of an earlier version of the
    // program (the plain mean over listed hands, range weights, values against the opponent's
    // whole range) instead of by the reach of each seat at the node. Written as the absence of
    // the results' "reachWeighted" mark; a file without it reads as earlier as a whole.
    bool earlierVersion = false;

    int nodeCount() const { return tree ? static_cast<int>(tree->size()) : 0; }
};

// Everything a project file holds.
struct Contents {
    QVariantMap project; // the interface's project record, opaque here
    bool hasResults = false;
    Results results;     // written and read only with hasResults
    NodeCaches caches;   // written only with hasResults
    NodeLockTable locks; // only locks of nodes of the tree are written
    QVariantMap lastUiCfg;
};

struct SaveOutcome {
    bool ok = false;
    QString error;
};

struct ReadOutcome {
    bool ok = false;
    QString error;
    Contents contents;          // meaningful only when ok
    std::uint64_t peakBytes = 0; // the most the reading held at once, the file's bytes included
};

// The file's JSON text of `contents` written to `out`; false when a write failed.
bool write(QIODevice &out, const Contents &contents);

// Why the reader would refuse the file `contents` make, said before it is written (the place and
// the problem in English, as in "Damaged project file: %1"), else empty.
QString saveProblem(const Contents &contents);

// Writes `contents` to the local file `fileUrl` through an atomic save (atomic_file.h): an
// earlier file is replaced only by a complete new one. Refuses, before writing, results whose
// board is not the project record's and anything else the reader would refuse, and does not
// commit a file longer than `maxFileBytes`: such a file would not open. A failure says why, with
// the system's reason. Logs "Saved project:" on success and a warning on failure.
SaveOutcome save(const QUrl &fileUrl, const Contents &contents,
                 qint64 maxFileBytes = kMaxFileBytes);

// Reads a project from the file's bytes, taking no more than `availableBytes` of memory.
ReadOutcome parse(const QByteArray &json,
                  std::uint64_t availableBytes = std::numeric_limits<std::uint64_t>::max());

// Reads the local file `fileUrl` of at most `maxFileBytes` bytes and parses it, within the
// machine's available memory. A file that cannot be opened says why in the system's words ("No
// such file or directory", also for a link to nothing; "Permission denied"). Writes no log line.
ReadOutcome load(const QUrl &fileUrl, qint64 maxFileBytes = kMaxFileBytes);

} // namespace tarvena_app::project_file
