#!/usr/bin/env python3
"""Fills a translation catalogue (i18n/tarvena_<code>.ts) from a JSON dictionary.

    fill_ts.py CATALOGUE.ts --missing            print the untranslated sources as a JSON list
    fill_ts.py CATALOGUE.ts DICTIONARY.json      fill them

The dictionary maps a source text to its translation; a key "Context|source" translates that
source in one context only and wins over the plain key. Entries already translated are kept
unless the dictionary names them. Prints how many sources remain untranslated."""
import json
import sys
import xml.etree.ElementTree as ET


def messages(tree):
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def untranslated(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        forms = translation.findall("numerusform")
        return translation.get("type") == "unfinished" or not forms or not all(
            (f.text or "").strip() for f in forms)
    return translation.get("type") == "unfinished" or not (translation.text or "").strip()


def main():
    path = sys.argv[1]
    tree = ET.parse(path)
    if sys.argv[2] == "--missing":
        seen = []
        for _, message in messages(tree):
            source = message.findtext("source")
            if untranslated(message) and source not in seen:
                seen.append(source)
        json.dump(seen, sys.stdout, ensure_ascii=False, indent=1)
        print()
        return
    with open(sys.argv[2], encoding="utf-8") as f:
        dictionary = json.load(f)
    for context, message in messages(tree):
        source = message.findtext("source")
        text = dictionary.get(f"{context}|{source}", dictionary.get(source))
        if text is None:
            continue
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            forms = text if isinstance(text, list) else [text]
            for child in list(translation):
                translation.remove(child)
            for form in forms:
                ET.SubElement(translation, "numerusform").text = form
        else:
            translation.text = text
    remaining = sum(1 for _, m in messages(tree) if untranslated(m))
    ET.indent(tree, space="    ")
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    print(f"{path}: {remaining} untranslated")


if __name__ == "__main__":
    main()
