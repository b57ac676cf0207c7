#pragma once

#include <memory>
#include <vector>

class CJsonSerialize;

/// Owns the records of a list field, whatever their class.
class AnyRecordList {
public:
    AnyRecordList();
    AnyRecordList(const AnyRecordList&) = delete;
    AnyRecordList& operator=(const AnyRecordList&) = delete;
    ~AnyRecordList();

    size_t size() const { return records_.size(); }
    CJsonSerialize& at(size_t index) const { return *records_[index]; }
    CJsonSerialize& append(std::unique_ptr<CJsonSerialize> record);

private:
    friend class CJsonSerialize;

    std::vector<std::unique_ptr<CJsonSerialize>> records_;
};

/// A list of records: a count and then the records on the wire, an array in JSON.
template <class Record>
class RecordList : public AnyRecordList {
public:
    Record& operator[](size_t index) const { return static_cast<Record&>(at(index)); }
    Record& append() { return static_cast<Record&>(AnyRecordList::append(std::make_unique<Record>())); }

    /// Dumps every record to the log.
    void toString() const {
        for (size_t i = 0; i < size(); ++i) (*this)[i].toString();
    }
};
