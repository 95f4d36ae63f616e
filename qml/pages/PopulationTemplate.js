.pragma library

// First-estimate ranges of typical player types, used for the Population library when its
// resource file is missing or lacks one of the top-level folders. Every value is unweighted
// range text with spans written from the higher to the lower class, so the solver's strict
// reader takes each one as it stands. Rows are "column|range name"; "3b cold call" has no
// column.

var PASSIVE = {
    "tight": {
        "UTG/HJ/CO|Limp": "99-22, ATs-A2s, KJs-KTs, QJs-QTs, JTs, T9s, 98s, AJo-ATo, KQo",
        "UTG/HJ/CO|Limp-call": "99-22, ATs-A6s, KJs, QJs, JTs, T9s, AJo, KQo",
        "UTG/HJ/CO|Limp-3b": "KK+, AKs",
        "UTG/HJ/CO|RFI": "22+, AJs+, KQs, AQo+, AKo",
        "UTG/HJ/CO|Call 3b": "QQ-TT, AQs-AJs, KQs, AQo",
        "UTG/HJ/CO|3b": "QQ+, AKs, AKo",
        "UTG/HJ/CO|4b": "KK+, AKs",
        "UTG/HJ/CO|Call 4b": "QQ, AKs, AKo",
        "SB|Limp": "99-22, ATs-A2s, KTs+, QTs+, JTs, T9s, 98s, 87s, AJo-ATo, KJo+, QJo",
        "SB|Limp-3b": "KK+, AKs, AKo",
        "SB|RFI": "TT+, AJs+, KQs, AQo+",
        "SB|3b": "QQ+, AKs, AKo",
        "SB|4b": "KK+, AKs",
        "SB|Call 3b": "JJ-99, AQs-AJs, KQs, AQo",
        "SB|Call 4b": "QQ, AKs, AKo",
        "BB|Check back": "JJ-22, AJs-A2s, KJs-K2s, Q2s+, J2s+, T2s+, 92s+, 82s+, 72s+, 62s+, "
                         + "52s+, 42s+, 32s, AJo-A2o, K2o+, Q2o+, J2o+, T2o+, 92o+, 82o+, 72o+, "
                         + "62o+, 52o+, 42o+, 32o",
        "BB|Call raise": "JJ-22, AQs-A2s, KTs+, QTs+, JTs, T9s, 98s, 87s, 76s, AQo-ATo, KJo+",
        "BB|Call": "JJ-22, AQs-A2s, KTs+, QTs+, JTs, T9s, 98s, 87s, 76s, AQo-ATo, KJo+",
        "BB|3b": "QQ+, AKs, AKo",
        "BB|Call 4b": "QQ, AKs",
        "|3b cold call": "JJ-99, AQs, KQs"
    },
    "neutral": {
        "UTG/HJ/CO|Limp": "TT-22, A9s-A2s, K9s+, Q9s+, J9s+, T8s+, 97s+, 87s, 76s, 65s, ATo-A8o, "
                          + "KJo-KTo, QJo",
        "UTG/HJ/CO|Limp-call": "TT-22, A9s-A2s, KTs+, QTs+, JTs, T9s, 98s, 87s, ATo, KJo, QJo",
        "UTG/HJ/CO|Limp-3b": "JJ+, AKs, AKo, AQs",
        "UTG/HJ/CO|RFI": "77+, ATs+, KJs+, QJs, AJo+, KQo",
        "UTG/HJ/CO|Call 3b": "JJ-88, AQs-ATs, KQs-KJs, QJs, AQo-AJo",
        "UTG/HJ/CO|3b": "QQ+, AKs, AKo, AQs",
        "UTG/HJ/CO|4b": "KK+, AKs, AKo",
        "UTG/HJ/CO|Call 4b": "QQ-JJ, AKs, AKo, AQs",
        "SB|Limp": "TT-22, A9s-A2s, K2s+, Q6s+, J7s+, T7s+, 97s+, 86s+, 76s, 65s, 54s, A9o-A2o, "
                   + "KTo+, QTo+, JTo",
        "SB|Limp-3b": "JJ+, AKs, AKo",
        "SB|RFI": "88+, ATs+, KQs, AJo+",
        "SB|3b": "QQ+, AKs, AKo, AQs",
        "SB|4b": "KK+, AKs",
        "SB|Call 3b": "JJ-88, AQs-ATs, KQs, AQo",
        "SB|Call 4b": "QQ-JJ, AKs, AKo",
        "BB|Check back": "TT-22, AJs-A2s, KJs-K2s, Q2s+, J2s+, T2s+, 92s+, 82s+, 72s+, 62s+, "
                         + "52s+, 42s+, 32s, AQo-A2o, K2o+, Q2o+, J2o+, T2o+, 92o+, 82o+, 72o+, "
                         + "62o+, 52o+, 42o+, 32o",
        "BB|Call raise": "TT-22, AQs-A2s, K8s+, Q9s+, J9s+, T8s+, 98s, 87s, 76s, 65s, AQo-A9o, "
                         + "KTo+, QTo+, JTo",
        "BB|Call": "TT-22, AQs-A2s, K8s+, Q9s+, J9s+, T8s+, 98s, 87s, 76s, 65s, AQo-A9o, KTo+, "
                   + "QTo+, JTo",
        "BB|3b": "JJ+, AKs, AKo, AQs",
        "BB|Call 4b": "QQ-JJ, AKs, AKo",
        "|3b cold call": "TT-88, AQs-AJs, KQs, QJs, AQo"
    },
    "loose": {
        "UTG/HJ/CO|Limp": "JJ-22, ATs-A2s, K7s+, Q8s+, J8s+, T7s+, 96s+, 86s+, 75s+, 65s, 54s, "
                          + "ATo-A5o, K9o+, Q9o+, J9o+, T9o",
        "UTG/HJ/CO|Limp-call": "JJ-22, ATs-A2s, K9s+, Q9s+, J9s+, T8s+, 97s+, 87s, 76s, 65s, "
                               + "ATo-A8o, KTo+, QTo+, JTo",
        "UTG/HJ/CO|Limp-3b": "QQ+, AKs, AKo",
        "UTG/HJ/CO|RFI": "55+, A8s+, KTs+, QTs+, JTs, ATo+, KJo+",
        "UTG/HJ/CO|Call 3b": "JJ-66, AQs-A8s, KQs-KTs, QJs-QTs, JTs, T9s, AQo-ATo, KQo",
        "UTG/HJ/CO|3b": "QQ+, AKs, AKo, AQs",
        "UTG/HJ/CO|4b": "KK+, AKs, AKo",
        "UTG/HJ/CO|Call 4b": "QQ-TT, AKs, AKo, AQs",
        "SB|Limp": "JJ-22, A9s-A2s, K2s+, Q5s+, J6s+, T6s+, 96s+, 85s+, 75s+, 64s+, 54s, "
                   + "A9o-A2o, K8o+, Q9o+, J9o+, T9o, 98o",
        "SB|Limp-3b": "QQ+, AKs, AKo",
        "SB|RFI": "66+, A9s+, KTs+, QJs, ATo+, KQo",
        "SB|3b": "QQ+, AKs, AKo, AQs",
        "SB|4b": "KK+, AKs, AKo",
        "SB|Call 3b": "JJ-66, AQs-A9s, KQs-KTs, QJs, AQo-ATo",
        "SB|Call 4b": "QQ-TT, AKs, AKo",
        "BB|Check back": "TT-22, ATs-A2s, KJs-K2s, Q2s+, J2s+, T2s+, 92s+, 82s+, 72s+, 62s+, "
                         + "52s+, 42s+, 32s, AJo-A2o, K2o+, Q2o+, J2o+, T2o+, 92o+, 82o+, 72o+, "
                         + "62o+, 52o+, 42o+, 32o",
        "BB|Call raise": "JJ-22, AQs-A2s, K5s+, Q7s+, J7s+, T7s+, 96s+, 86s+, 75s+, 65s, 54s, "
                         + "AQo-A5o, K9o+, Q9o+, J9o+, T9o, 98o",
        "BB|Call": "JJ-22, AQs-A2s, K5s+, Q7s+, J7s+, T7s+, 96s+, 86s+, 75s+, 65s, 54s, "
                   + "AQo-A5o, K9o+, Q9o+, J9o+, T9o, 98o",
        "BB|3b": "QQ+, AKs, AKo, AQs",
        "BB|Call 4b": "QQ-TT, AKs, AKo",
        "|3b cold call": "TT-77, AQs-ATs, KQs-KJs, QJs, JTs, AQo-AJo"
    },
    "extreme": {
        "UTG/HJ/CO|Limp": "22+, A2s+, K2s+, Q5s+, J6s+, T6s+, 96s+, 85s+, 74s+, 64s+, 53s+, 43s, "
                          + "A2o+, K7o+, Q8o+, J8o+, T8o+, 98o, 87o",
        "UTG/HJ/CO|Limp-call": "22+, A2s+, K5s+, Q7s+, J7s+, T7s+, 96s+, 86s+, 75s+, 65s, 54s, "
                               + "A5o+, K9o+, Q9o+, J9o+, T9o",
        "UTG/HJ/CO|Limp-3b": "QQ+, AKs, AKo",
        "UTG/HJ/CO|RFI": "44+, A5s+, K9s+, Q9s+, J9s+, T9s, A9o+, KTo+, QJo",
        "UTG/HJ/CO|Call 3b": "JJ-44, AQs-A2s, KQs-K9s, QJs-Q9s, J9s+, T8s+, 98s, 87s, AQo-A9o, "
                             + "KJo+, QJo",
        "UTG/HJ/CO|3b": "QQ+, AKs, AKo",
        "UTG/HJ/CO|4b": "QQ+, AKs, AKo, A5s-A2s",
        "UTG/HJ/CO|Call 4b": "JJ-99, AQs, AJs, AQo, KQs",
        "SB|Limp": "22+, A2s+, K2s+, Q2s+, J4s+, T5s+, 95s+, 84s+, 74s+, 63s+, 53s+, 43s, A2o+, "
                   + "K5o+, Q7o+, J7o+, T7o+, 97o+, 87o, 76o",
        "SB|Limp-3b": "QQ+, AKs, AKo",
        "SB|RFI": "55+, A7s+, K9s+, QTs+, JTs, ATo+, KJo+",
        "SB|3b": "QQ+, AKs, AKo, AQs",
        "SB|4b": "KK+, AKs, AKo",
        "SB|Call 3b": "JJ-55, AQs-A7s, KQs-K9s, QJs-QTs, JTs, AQo-ATo, KQo",
        "SB|Call 4b": "QQ-TT, AKs, AKo, AQs",
        "BB|Check back": "100%",
        "BB|Call raise": "QQ-22, AQs-A2s, K2s+, Q4s+, J6s+, T6s+, 96s+, 85s+, 75s+, 64s+, 54s, "
                         + "AQo-A2o, K7o+, Q8o+, J8o+, T8o+, 98o, 87o",
        "BB|Call": "QQ-22, AQs-A2s, K2s+, Q4s+, J6s+, T6s+, 96s+, 85s+, 75s+, 64s+, 54s, "
                   + "AQo-A2o, K7o+, Q8o+, J8o+, T8o+, 98o, 87o",
        "BB|3b": "KK+, AKs, AKo",
        "BB|Call 4b": "QQ-TT, AKs, AKo",
        "|3b cold call": "TT-66, AQs-A9s, KQs-KTs, QJs-QTs, JTs, T9s, AQo-ATo, KQo"
    }
}

var LOOSE_AGGRESSIVE = {
    "standard": {
        "UTG/HJ/CO|RFI": "22+, A2s+, K8s+, Q9s+, J9s+, T8s+, 97s+, 86s+, 75s+, 65s, 54s, ATo+, "
                         + "KTo+, QTo+, JTo",
        "UTG/HJ/CO|3b": "TT+, AJs+, KQs, AQo+, A5s-A2s, K9s, 76s, 65s",
        "UTG/HJ/CO|Call 3b": "99-55, ATs-A6s, KJs-KTs, QJs-QTs, JTs, T9s, 98s, 87s, AJo, KQo",
        "UTG/HJ/CO|4b": "QQ+, AKs, AKo, A5s-A4s, K9s",
        "UTG/HJ/CO|Call 4b": "QQ-JJ, AKs, AQs",
        "SB|RFI": "22+, A2s+, K5s+, Q7s+, J7s+, T7s+, 96s+, 85s+, 75s+, 64s+, 54s, A7o+, K9o+, "
                  + "Q9o+, J9o+, T9o",
        "SB|3b": "99+, ATs+, KJs+, AJo+, KQo, A5s-A2s, K8s, Q9s, 87s, 65s",
        "SB|Call 3b": "88-44, A9s-A6s, KTs-K9s, QJs-QTs, JTs, T9s, 98s, 87s, ATo, KJo",
        "SB|4b": "JJ+, AKs, AKo, A5s-A4s",
        "SB|Call 4b": "TT-99, AQs-AJs, KQs, AQo",
        "BB|Call raise": "99-22, AJs-A2s, K2s+, Q6s+, J7s+, T7s+, 96s+, 85s+, 75s+, 64s+, 54s, "
                         + "43s, AJo-A5o, K9o+, Q9o+, J9o+, T9o",
        "BB|Call": "99-22, AJs-A2s, K2s+, Q6s+, J7s+, T7s+, 96s+, 85s+, 75s+, 64s+, 54s, 43s, "
                   + "AJo-A5o, K9o+, Q9o+, J9o+, T9o",
        "BB|3b": "TT+, AQs+, AKo, A5s-A2s, K9s, Q9s, J9s, T8s, 76s, 65s",
        "BB|Call 4b": "QQ-JJ, AKs, AKo"
    },
    "maniac": {
        "UTG/HJ/CO|RFI": "22+, A2s+, K2s+, Q5s+, J6s+, T6s+, 96s+, 85s+, 74s+, 64s+, 53s+, 43s, "
                         + "A2o+, K8o+, Q9o+, J9o+, T8o+, 98o",
        "UTG/HJ/CO|3b": "77+, A9s+, KTs+, QTs+, JTs, ATo+, KJo+, A5s-A2s, K9s-K6s, Q9s, J9s, T8s, "
                        + "97s, 86s, 75s, 64s, 54s",
        "UTG/HJ/CO|Call 3b": "66-22, A8s-A6s, K5s-K2s, Q8s-Q6s, J8s, T9s, 98s, 87s, 76s, 65s, "
                             + "A9o-A7o, QJo, JTo",
        "UTG/HJ/CO|4b": "TT+, AJs+, KQs, AQo+, A5s-A2s, K9s-K8s, Q9s, 76s",
        "UTG/HJ/CO|Call 4b": "99-77, ATs, KJs, QJs, JTs, AJo",
        "SB|RFI": "22+, A2s+, K2s+, Q2s+, J4s+, T5s+, 95s+, 84s+, 74s+, 63s+, 53s+, 43s, A2o+, "
                  + "K5o+, Q7o+, J7o+, T7o+, 97o+, 87o",
        "SB|3b": "66+, A7s+, K9s+, QTs+, JTs, ATo+, KJo+, A5s-A2s, K8s-K5s, Q9s-Q8s, J9s, T8s, "
                 + "97s, 86s, 75s, 65s",
        "SB|Call 3b": "55-22, A6s, K4s-K2s, Q7s-Q5s, J8s-J7s, T9s, 98s, 87s, 76s, 54s, A9o-A6o, "
                      + "QJo, JTo",
        "SB|4b": "TT+, ATs+, KJs+, AJo+, A5s-A2s, K9s-K7s, Q9s, 86s, 75s",
        "SB|Call 4b": "99-66, A9s, KTs, QJs, JTs, ATo, KQo",
        "BB|Call raise": "JJ-22, AJs-A2s, K2s+, Q2s+, J4s+, T6s+, 95s+, 85s+, 74s+, 63s+, 53s+, "
                         + "43s, AQo-A2o, K6o+, Q8o+, J8o+, T8o+, 97o+, 87o, 76o",
        "BB|Call": "JJ-22, AJs-A2s, K2s+, Q2s+, J4s+, T6s+, 95s+, 85s+, 74s+, 63s+, 53s+, 43s, "
                   + "AQo-A2o, K6o+, Q8o+, J8o+, T8o+, 97o+, 87o, 76o",
        "BB|3b": "88+, ATs+, KTs+, QJs, AJo+, KQo, A5s-A2s, K9s-K6s, Q9s-Q7s, J9s, T8s, 97s, 86s, "
                 + "75s, 64s, 54s",
        "BB|Call 4b": "JJ+, AKs, AKo, AQs"
    }
}

// The table key of a player-type folder name.
function passiveKey(folderName) {
    var n = String(folderName).toLowerCase()
    if (n.indexOf("passive tight") >= 0)
        return "tight"
    if (n.indexOf("passive neutral") >= 0)
        return "neutral"
    if (n.indexOf("passive loose") >= 0)
        return "loose"
    if (n.indexOf("extreme loose") >= 0)
        return "extreme"
    return "neutral"
}

function looseAggressiveKey(folderName) {
    return String(folderName).toLowerCase().indexOf("maniac") >= 0 ? "maniac" : "standard"
}

function passiveRange(folderName, column, name) {
    var v = PASSIVE[passiveKey(folderName)][column + "|" + name]
    return v === undefined ? "" : v
}

function looseAggressiveRange(folderName, column, name) {
    var v = LOOSE_AGGRESSIVE[looseAggressiveKey(folderName)][column + "|" + name]
    return v === undefined ? "" : v
}
