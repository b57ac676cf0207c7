#pragma once

#include <string>

#include "engine/base/Object.h"

class TiXmlElement;

/// A table of the game's static data, read from one XML file under "config/". Main thread only.
///
/// A table that cannot be loaded is empty and has logged one error. Lookups never fail: unless one says otherwise, it
/// gives a cleared row for a key that the table lacks. What a lookup gives by reference or pointer is the table's own.
class BaseConfig : public engine::Object {
public:
    /// Loads the table's file, found along the search paths.
    bool initConfig();
    /// Loads the table from the text of such a file, in place of the rows that it had.
    bool loadXml(std::string text);

    const char* getConfigFileName() const { return fileName_; }
    void releaseConfig() {}

protected:
    explicit BaseConfig(const char* fileName) : fileName_(fileName) {}

    /// For a table of which the process has one. It never changes once loaded, so its rows may be kept by reference.
    template <class Table>
    static Table* loadOnce(Table*& instance) {
        if (!instance) {
            instance = new Table;
            instance->initConfig();
        }
        return instance;
    }

    /// Null when the file does not load.
    template <class Table>
    static engine::Ref<Table> load() {
        const auto table = engine::makeRef<Table>();
        return table->initConfig() ? table : nullptr;
    }

    template <class Table>
    static Table* loadAutoreleased() {
        const auto table = load<Table>();
        if (table) engine::autorelease(table);
        return table;
    }

private:
    /// Replaces the table's rows by those below the root.
    virtual void readRows(const TiXmlElement& root) = 0;
    /// Whether a root without children is a fault rather than an empty table.
    virtual bool needsSheet() const { return false; }

    bool fail(const char* reason);

    const char* fileName_;
};
