import QtQuick
import QtTest
import "../../qml/components/InputReaders.js" as Readers

// The project page's strict readers of range and size text, held to the table the solve's readers
// are held to (tests/data/reader_cases.tsv, also read by tests/engine/reader_cases_test.cpp):
// the same texts are taken, and the same sentences refuse the rest.
TestCase {
    id: testCase
    name: "InputReaders"

    // Rows of the shared table: { line, reader, text, outcome }.
    function cases() {
        const rows = []
        const lines = String(readerCasesText).split("\n")
        for (let i = 0; i < lines.length; ++i) {
            const line = lines[i]
            if (line === "" || line.charAt(0) === "#")
                continue
            const first = line.indexOf("\t")
            const second = line.indexOf("\t", first + 1)
            verify(first > 0 && second > first, "line " + (i + 1) + " is not reader, text, outcome")
            rows.push({ "line": i + 1, "reader": line.substring(0, first),
                        "text": line.substring(first + 1, second),
                        "outcome": line.substring(second + 1) })
        }
        return rows
    }

    function outcome(row) {
        const problem = row.reader === "range" ? Readers.rangeProblem(row.text)
                                               : Readers.sizingProblem(row.text, row.reader === "raise")
        return problem ? Readers.describe(problem) : "ok"
    }

    function test_thePageReadsEveryTextAsTheTableSays() {
        const rows = cases()
        verify(rows.length > 50, "the table was read")
        for (const row of rows) {
            verify(["range", "bet", "raise"].indexOf(row.reader) >= 0, "line " + row.line)
            compare(outcome(row), row.outcome, "line " + row.line + ": " + row.reader + " '"
                    + row.text + "'")
        }
    }

    function test_aRefusalSaysWhereTheTextWas() {
        compare(Readers.describe(Readers.at(Readers.rangeProblem("AA, 98s:50"),
                                            Readers.rangePlace("ip"))),
                "IP range: weight 50 of 98s is above 1")
        compare(Readers.describe(Readers.at(Readers.sizingProblem("33, 0", true),
                                            Readers.sizingPlace("oop", "turn", true))),
                "OOP turn raise sizes: size 0 is not a positive number")
        compare(Readers.describe(null), "")
    }
}
