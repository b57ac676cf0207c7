/*
 * Collects a record's field list by letting the record describe itself, and does the shared work
 * on record lists. `fields` lends a local vector to `SetProperty` through `registry_`, runs the
 * base's fields before the class's own, and returns the vector.
 */
#include "CJsonSerialize/CJsonSerialize.h"

#include "NetUtils/TextConvert.h"
#include "engine/base/Log.h"

std::vector<Field> CJsonSerialize::fields() {
    constexpr size_t kUsualFieldCount = 8;
    std::vector<Field> registry;
    registry.reserve(kUsualFieldCount);
    registry_ = &registry;
    SetBasePropertys();
    SetPropertys();
    registry_ = nullptr;
    return registry;
}

// Works only while `fields` runs, as `registry_` is null otherwise. Keeps the address of `type`,
// which must therefore outlive the list.
void CJsonSerialize::SetProperty(const char* key, const FieldType& type, void* address) {
    registry_->push_back({key, &type, address});
}

std::unique_ptr<CJsonSerialize> CJsonSerialize::GenerateJsonObjForDeSerialize(std::string_view key) {
    for (const Field& member : fields()) {
        if (member.type->isRecordList() && member.key == key) return member.type->element->create();
    }
    return nullptr;
}

void CJsonSerialize::release(AnyRecordList& list) {
    // Reset one by one because a vector's `clear` promises no order of destruction.
    for (std::unique_ptr<CJsonSerialize>& record : list.records_) {
        LOG_INFO("eraseerase1");
        record.reset();
        LOG_INFO("eraseerase2");
    }
    list.records_.clear();
}

AnyRecordList::AnyRecordList() = default;

AnyRecordList::~AnyRecordList() {
    CJsonSerialize::release(*this);
}

CJsonSerialize& AnyRecordList::append(std::unique_ptr<CJsonSerialize> record) {
    // The record lives on the heap, so the reference outlasts later growth of the list.
    return *records_.emplace_back(std::move(record));
}

std::string logText(std::span<const char> gbk) {
    const std::string_view text = untilZero({gbk.data(), gbk.size()});
    return locStrToUtf(text).value_or(std::string(text));
}
