#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "config/BaseConfig.h"

/// Two parts for random player names.
struct Name {
    int32_t id = 0;
    std::string surname;
    std::string name;
};

/// The parts of random player names. The ids should run from 0 without gaps; the last entry of an id counts.
class NameLibraryConfig final : public BaseConfig {
public:
    /// Reads the file anew; null when it does not load.
    static NameLibraryConfig* create() { return loadAutoreleased<NameLibraryConfig>(); }

    NameLibraryConfig() : BaseConfig("config/Namelibrary.xml") {}

    /// Writes one random entry's `name` and another's `surname`, terminated; as many whole characters as fit.
    void getRandName(std::span<char> buffer) const;

private:
    void readRows(const TiXmlElement& root) override;
    const Name& drawEntry() const;

    std::map<int, Name> names_;
};
