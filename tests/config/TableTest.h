#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "config/BaseConfig.h"
#include "support/Sandbox.h"

/// A sandbox to put table files into, and the log that loading them writes.
class TableTest : public testing::Test {
protected:
    void write(const std::string& file, const std::string& rows) {
        sandbox.write("config/" + file, "<?xml version='1.0' encoding='UTF-8'?>\n<root>" + rows + "</root>");
    }

    /// A table of its own for each test, loaded as the singleton loads on first use: the process's singleton keeps
    /// the rows of whichever test reached it first.
    template <class Table>
    const Table& load(const std::string& file, const std::string& rows) {
        write(file, rows);
        const auto table = engine::makeRef<Table>();
        table->initConfig();
        tables_.emplace_back(table);
        return *table;
    }

    support::Sandbox sandbox;
    support::LogCapture log;

private:
    std::vector<engine::Ref<BaseConfig>> tables_;
};

inline std::string asText(const std::string& text) {
    return text;
}

inline std::string asText(double number) {
    return testing::PrintToString(number);
}

/// Checks the members that are filled from attributes of the same name, giving each a value of its own.
template <class Row>
class Fields {
public:
    struct Field {
        std::string name;
        std::string (*get)(const Row&);
        std::string cleared;
    };

    Fields(std::initializer_list<Field> fields) : fields_(fields) {}

    std::string attributes() const {
        std::string text = " ";
        for (size_t i = 0; i < fields_.size(); ++i) text += fields_[i].name + "='" + valueOf(i) + "' ";
        return text;
    }

    void expectFilled(const Row& row) const {
        for (size_t i = 0; i < fields_.size(); ++i) EXPECT_EQ(fields_[i].get(row), valueOf(i)) << fields_[i].name;
    }

    void expectCleared(const Row& row) const {
        for (const Field& field : fields_) EXPECT_EQ(field.get(row), field.cleared) << field.name;
    }

private:
    static std::string valueOf(size_t index) { return std::to_string(100 + index); }

    std::vector<Field> fields_;
};

// clang-format off
#define FIELD(name, cleared) {#name, [](const auto& row) { return asText(row.name); }, asText(cleared)}
// clang-format on

inline std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}
