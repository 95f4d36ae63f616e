// Project files: one spot with what was learned about it (the interface's project record, the
// results of the last solve with their tree metadata, the per-node answers kept for them, the
// node locks and the last solve request) as one JSON document tagged "format" "tarvena_project",
// "version" 1.
//
// Writing streams the JSON text (without blanks or line breaks, members in ascending key order:
// the layout of QJsonDocument's compact form, which keeps a flop project at less than half the
// bytes of the indented one) straight from the compact tree records, so a large tree is never
// turned into one map per node first; it goes through an atomic save file, so an existing file
// is replaced only by a complete new one. Any layout reads back.
//
// Reading is strict: only a regular file of at most kMaxFileBytes is read (a FIFO or a device is
// refused at once, without waiting for a writer), and a file that is not a project, has another
// version, is not valid JSON, holds a value of the wrong type, a number out of range or a hand or
// board that is not one, is refused as a whole with a message saying why; so is one whose child
// indexes do not form a tree from the root, whose results board is not the tree's board, whose
// cache rows hold values of the wrong type or whose iteration limit is beyond the interface's
// largest (project_checks.h). Missing members read as their empty value. Cache rows and locks
// that point outside the restored tree are dropped.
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

#include <memory>

#include "app/node_locks.h"
#include "app/node_results.h"
#include "app/session/node_meta_table.h"

namespace tarvena_app::project_file {

// Largest project file that is read, in bytes.
inline constexpr qint64 kMaxFileBytes = qint64(1) << 30;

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
    Contents contents; // meaningful only when ok
};

// The file's JSON text of `contents` written to `out`; false when a write failed.
bool write(QIODevice &out, const Contents &contents);

// Writes `contents` to the local file `fileUrl` through an atomic save file. Logs "Saved
// project:" on success and a warning on failure.
SaveOutcome save(const QUrl &fileUrl, const Contents &contents);

// Reads a project from the file's bytes.
ReadOutcome parse(const QByteArray &json);

// Reads the local file `fileUrl` and parses it. Writes no log line.
ReadOutcome load(const QUrl &fileUrl);

} // namespace tarvena_app::project_file
