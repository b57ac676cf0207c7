#pragma once

#include <concepts>
#include <span>

#include "battle/MapRecords.h"

/// Takes the fields and records of a map file off its bytes. Once a field is missing, nothing more is read.
class MapFileReader {
public:
    explicit MapFileReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    bool isIntact() const { return intact_; }

    template <class... Fields>
    void read(Fields&... fields) {
        (readOne(fields), ...);
    }

private:
    /// Empty when fewer bytes are left.
    std::span<const uint8_t> take(size_t count);
    uint64_t takeLittleEndian(size_t width);
    int32_t takeByte();

    /// Grows entry by entry, so a count can claim no more memory than the bytes behind it fill.
    template <class Entry>
    void readEntries(std::vector<Entry>& list, int32_t count) {
        for (; count > 0 && intact_; --count) {
            Entry entry{};
            readOne(entry);
            if (intact_) list.push_back(std::move(entry));
        }
    }

    template <class Entry>
    void readOne(std::vector<Entry>& list) {
        int32_t count = 0;
        readOne(count);
        readEntries(list, count);
    }
    template <class Entry, size_t count>
    void readOne(std::array<Entry, count>& entries) {
        for (Entry& entry : entries) readOne(entry);
    }
    template <std::integral Integer>
    void readOne(Integer& value) {
        value = static_cast<Integer>(takeLittleEndian(sizeof value));
    }
    void readOne(double& value);
    void readOne(std::string& text);
    void readOne(PitchPointVO& stronghold);
    void readOne(PathVO& path);
    void readOne(RoadVO& road);
    void readOne(WayVO& way);
    void readOne(Point_INT& point);
    void readOne(TileVO& tile);
    void readOne(KsPoint& point);
    void readOne(BuildVo& build);

    std::span<const uint8_t> rest_;
    bool intact_ = true;
};
