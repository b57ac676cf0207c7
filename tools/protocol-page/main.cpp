// Prints docs/protocol.md from the tables that the dispatchers use.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <cxxabi.h>

#include "engine/base/Text.h"
#include "message/ReplyTable.h"
#include "message/RequestTable.h"

namespace {

// Part of the printed page: a change of wording here needs docs/protocol.md generated again. Its
// notes on `text(N)`, `X[N]` and lists explain the spellings that Describer::typeOf produces, so
// the two must change together.
constexpr const char* kIntroduction = R"(# Requests and replies

Generated from the message classes by `build/protocol-page > docs/protocol.md`; a test keeps the two equal.
[The script API](script-api.md#the-server) tells how to send and receive them.

Fields are the JSON keys, in wire order. `text(N)` is cut to N bytes of GBK, `X[N]` has exactly N elements, and a list has
a 32-bit count before it on the wire and is `null` in JSON when it is empty. 64-bit integers are decimal texts in JSON.
The 108-byte head that follows the two command bytes is filled from `LuaCppGlobal`, never from the JSON; it is not listed,
except that the commands without one say so. A few classes in `Classes/message` override the wire form of a field.
)";

// Through the reference, typeid gives the class of the object itself, not the base. The demangled
// name lies in a malloc buffer, hence std::free as the deleter, and is copied into the result
// before that buffer goes.
std::string nameOf(const CJsonSerialize& record) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(record).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

/// Describes fields, and collects the records that they mention on the way.
class Describer {
public:
    // Joins the fields as "`key` type" with commas between them. Fields without a key are left
    // out, and so is the one at the address `skipped`, by which cellsOf drops the head.
    std::string fieldsOf(CJsonSerialize& record, const void* skipped = nullptr) {
        std::string text;
        for (const Field& field : record.fields()) {
            if (!field.key || field.address == skipped) continue;
            text += engine::format("%s`%s` %s", text.empty() ? "" : ", ", field.key, typeOf(*field.type).c_str());
        }
        return text;
    }

    /// The cells for command, class and fields.
    std::string cellsOf(MessageFactory create) {
        // The message is created only to be asked for its command and fields; nothing is sent.
        const std::unique_ptr<stCmdBase> message = create();
        const std::vector<Field> fields = message->fields();
        // Only the first field is compared, so a head at any other place would be marked "(no
        // head)".
        const bool hasHead = !fields.empty() && fields.front().is(message->head);
        return engine::format("%04x | `%s`%s | %s", message->command().value(), nameOf(*message).c_str(),
                              hasHead ? "" : " (no head)", fieldsOf(*message, &message->head).c_str());
    }

    const std::map<std::string, std::string>& records() const { return records_; }

private:
    // Sizes are in bytes: a JsonInt of size 4 becomes "int32". Lists and arrays call this again
    // for their element, so records nested in them are collected too.
    std::string typeOf(const FieldType& type) {
        using enum CJsonType;
        switch (type.code) {
        case JsonBool: return "bool";
        case JsonInt:
        case JsonWord:
        case JsonShort:
        case JsonInt64: return engine::format("int%zu", type.size * CHAR_BIT);
        case JsonByte:
        case JsonUInt:
        case JsonULong:
        case JsonUInt64:
        case JsonPointer: return engine::format("uint%zu", type.size * CHAR_BIT);
        case JsonFloat: return "float";
        case JsonDouble: return "double";
        case JsonCharArray: return engine::format("text(%zu)", type.size);
        case JsonString: return "text";
        case JsonObject: return addRecord(*type.create());
        case JsonVector:
        case JsonList: return "list of " + typeOf(*type.element);
        case JsonFixedArray:
        // The size covers the whole array: 40 bytes with elements of 4 give "[10]".
        case JsonObjectArray: return typeOf(*type.element) + engine::format("[%zu]", type.size / type.element->size);
        }
        return {};
    }

    // Answers the record's name and describes it on first sight only. The fields are described
    // before the name enters the map, so records inside it are added first. This relies on no
    // record containing itself, directly or through a list.
    std::string addRecord(CJsonSerialize& record) {
        std::string name = nameOf(record);
        if (!records_.contains(name)) records_.emplace(name, fieldsOf(record));
        return name;
    }

    // Sorted by name, so the page does not depend on which message mentions a record first.
    std::map<std::string, std::string> records_;
};

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "usage: protocol-page > docs/protocol.md\n";
    const std::string_view argument = argc == 2 ? argv[1] : "";
    // fputs is negative on failure, so printed help exits with 0 and a failed write with 1.
    if (argument == "--help" || argument == "-h") return std::fputs(kUsage, stdout) < 0;
    if (argc != 1) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }
    Describer describer;
    std::printf("%s", kIntroduction);

    std::printf("\n## Requests\n\n| index | command | class | fields |\n|---|---|---|---|\n");
    for (const RequestRow& row : requestTable()) {
        std::printf("| %d | %s |\n", row.index, describer.cellsOf(row.create).c_str());
    }

    std::printf("\n## Replies\n\n| command | class | fields |\n|---|---|---|\n");
    // The records section has to come after both loops, since cellsOf fills the records as it
    // describes requests and replies.
    for (const ReplyRow& row : replyTable()) std::printf("| %s |\n", describer.cellsOf(row.create).c_str());

    std::printf("\n## Records\n\n| record | fields |\n|---|---|\n");
    for (const auto& [name, fields] : describer.records()) std::printf("| %s | %s |\n", name.c_str(), fields.c_str());
}
