.pragma library

// File locations as the file dialogs hand them over. A dialog answers a "file://" URL, but Qt
// Quick's own dialog on Qt 6.4 answers a name typed into its "File name" field as a bare
// absolute path ("/home/me/spot1.tarvenaproj"). Every reader here takes both forms; the
// controller does the same on its side.

function _text(location) {
    return String(location === undefined || location === null ? "" : location)
}

// The location with ".<suffix>" added when its file name has none (a name in a folder whose
// name holds a dot counts by its own last segment only). An empty location stays empty.
function withSuffix(location, suffix) {
    var text = _text(location)
    // A URL may carry a query or a fragment after the path; a bare path is all path.
    var isUrl = /^[A-Za-z][A-Za-z0-9+.-]*:/.test(text)
    var cut = isUrl ? text.search(/[?#]/) : -1
    var path = cut < 0 ? text : text.substring(0, cut)
    var rest = cut < 0 ? "" : text.substring(cut)
    var name = path.substring(path.lastIndexOf("/") + 1)
    if (name === "" || name.indexOf(".") >= 0)
        return text
    return path + "." + suffix + rest
}

// The location as the path a person reads ("/home/me/spot.tarvenaproj").
function displayPath(location) {
    var text = _text(location)
    if (text.indexOf("file://") !== 0)
        return text
    try {
        return decodeURIComponent(text.substring(7))
    } catch (e) {
        return text.substring(7)
    }
}

// The file name at the end of the location, without its folders.
function fileName(location) {
    var text = displayPath(location)
    text = text.substring(text.lastIndexOf("/") + 1)
    return text.substring(text.lastIndexOf("\\") + 1)
}

// A file URL for `name` in the folder `folderUrl` (a "file://" URL or a bare path).
function inFolder(folderUrl, name) {
    var folder = _text(folderUrl)
    if (folder === "")
        return ""
    if (folder.charAt(folder.length - 1) !== "/")
        folder += "/"
    return folder + (folder.indexOf("file:") === 0 ? encodeURIComponent(name) : name)
}
