<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ActionBar</name>
    <message numerus="yes">
        <source>%n combos</source>
        <translation>
            <numerusform>%n combo</numerusform>
            <numerusform>%n combos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeSystemCard</name>
    <message numerus="yes">
        <source>%n available</source>
        <comment>threads</comment>
        <translation>
            <numerusform>%n available</numerusform>
            <numerusform>%n available</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectNumberField</name>
    <message numerus="yes">
        <source>enter a number from %1 to %2 with at most %n decimals</source>
        <translation>
            <numerusform>enter a number from %1 to %2 with at most %n decimal</numerusform>
            <numerusform>enter a number from %1 to %2 with at most %n decimals</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeEditor</name>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n hand</numerusform>
            <numerusform>%n hands</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeLibraryDialogs</name>
    <message numerus="yes">
        <source>This will also delete %n range(s). This cannot be undone.</source>
        <translation>
            <numerusform>This will also delete %n range. This cannot be undone.</numerusform>
            <numerusform>This will also delete %n ranges. This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsBucketsCard</name>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n shown</numerusform>
            <numerusform>%n shown</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsGameTree</name>
    <message numerus="yes">
        <source>%n options</source>
        <translation>
            <numerusform>%n option</numerusform>
            <numerusform>%n options</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsHandLog</name>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n hand</numerusform>
            <numerusform>%n hands</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvena_app::AppController</name>
    <message numerus="yes">
        <source>%n strategy nodes</source>
        <translation>
            <numerusform>%n strategy node</numerusform>
            <numerusform>%n strategy nodes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n combo nodes</source>
        <translation>
            <numerusform>%n combo node</numerusform>
            <numerusform>%n combo nodes</numerusform>
        </translation>
    </message>
</context>
</TS>
