#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tables/table_row.h"
#include "tables/table_text.h"

namespace ostrevan {

// Turns one parsed table into the store's containers. Every Fill empties its container first.
class TableReader {
public:
    explicit TableReader(const TableText& text) : text_(text) {}

    // A list in file order.
    template <class Record>
    void Fill(std::vector<Record>& list) {
        list.clear();
        list.resize(text_.RowCount());
        for (const TableRow& row : Rows()) list[row.Index()].ReadColumns(row);
    }

    // A map keyed by one field.
    template <class Key, class Record>
    void Fill(std::map<Key, Record>& map, Key Record::*key) {
        map.clear();
        for (const TableRow& row : Rows()) {
            auto record = Read<Record>(row);
            Add(map, Key(record.*key), record, row);
        }
    }

    // A map of maps.
    template <class Outer, class Inner, class Record>
    void Fill(std::map<Outer, std::map<Inner, Record>>& map, Outer Record::*outer, Inner Record::*inner) {
        map.clear();
        for (const TableRow& row : Rows()) {
            auto record = Read<Record>(row);
            Add(map[record.*outer], Inner(record.*inner), record, row);
        }
    }

    // A map keyed by the JoinedKey of several fields.
    template <class Record, class... Keys>
    void FillJoined(std::map<std::string, Record>& map, Keys Record::*... keys) {
        map.clear();
        for (const TableRow& row : Rows()) {
            auto record = Read<Record>(row);
            Add(map, JoinedKey({record.*keys...}), record, row);
        }
    }

    // A map from column 0 to the plain value in column 1.
    template <class Key, class Value>
    void FillValues(std::map<Key, Value>& map) {
        map.clear();
        for (const TableRow& row : Rows()) {
            Key key{};
            Value value{};
            row.Read({key, value});
            Add(map, key, value, row);
        }
    }

    // The record of a one-row table.
    template <class Record>
    void FillOne(Record& record) {
        record.ReadColumns(FirstRow());
    }

    // Fails the table when it has no data row.
    TableRow FirstRow();
    std::vector<TableRow> Rows();
    bool HasRows() const { return text_.RowCount() > 0; }
    const TableText& Text() const { return text_; }

    // Only the first problem is kept.
    void Fail(std::string problem);
    const std::string& Problem() const { return problem_; }

private:
    template <class Record>
    static Record Read(const TableRow& row) {
        Record record{};
        record.ReadColumns(row);
        return record;
    }

    template <class Key, class Value>
    static void Add(std::map<Key, Value>& map, const Key& key, Value& value, const TableRow& row) {
        if (!map.emplace(key, std::move(value)).second) row.Fail(0, "the key occurs twice");
    }

    const TableText& text_;
    std::string problem_;
};

enum class TableLoad {
    Required,  // by InitialMB, which stops when it is missing
    Optional,  // by InitialMB; a missing file reads as a table without rows
    OnDemand,  // only by LoadTable
};

using TableLoader = void (*)(TableReader& table);

bool RegisterTable(const char* name, TableLoader loader, TableLoad load = TableLoad::Required);

// Declares a table and opens its loader, which sees it as `table`:
//     TABLE(InitialCastleInfo, "castle") { table.Fill(CastleInfo_Map, &CastleInfo::Level); }
#define TABLE(loader, name, ...)                                                                                  \
    static void loader(::ostrevan::TableReader& table);                                                           \
    static const bool k##loader##Registered = ::ostrevan::RegisterTable(name, loader __VA_OPT__(, ) __VA_ARGS__); \
    static void loader(::ostrevan::TableReader& table)

}  // namespace ostrevan
