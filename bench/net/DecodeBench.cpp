#include <benchmark/benchmark.h>
#include <json/writer.h>

#include "CJsonSerialize/JsonText.h"
#include "NetUtils/NetData.h"
#include "NetUtils/TextConvert.h"
#include "message/AllMessages.h"

// Reply bodies to UTF-8 JSON, as the binary channel does it. Decoding must be linear: 16 times the bytes may cost 20
// times the time. A bag of 1,000 items must fit a display frame and twice the time of jsoncpp alone.
namespace {

constexpr int kBagItems = 1000;
constexpr int kMebibyte = 1 << 20;

std::string bagReply(int items) {
    RAllItemsInfo bag;
    for (int i = 0; i < items; ++i) {
        stItem& item = bag.item.append();
        item.i64ItemID = 9'000'000'000'000 + i;
        item.dwBaseID = 10'000 + i % 500;
        item.dwCount = i % 99;
        item.General.nLevel = i % 80;
    }
    std::string body(bag.toBuffer().bytes());
    // A Chinese account in the head, so that the text really has to be converted.
    return body.replace(sizeof(Command), 2, u2a("将"));
}

std::string bagOfBytes(int bytes) {
    constexpr int kItemBytes = 31;
    return bagReply(bytes / kItemBytes);
}

std::string noticeOfBytes(int bytes) {
    RNoticeVO notice;
    notice.noticeInfo.assign(bytes, 'n');
    return std::string(notice.toBuffer().bytes());
}

std::string bundleOfBytes(int bytes) {
    ByteBuffer bundle = Message<0x14, 0x01>().toBuffer();
    bundle.putInt(bytes);
    const ByteBuffer packet = RGetCurrency().toBuffer();
    while (bundle.getLength() < bytes) {
        bundle.putInt(packet.getLength());
        bundle.putChars(packet.bytes());
    }
    return std::string(bundle.bytes());
}

void decode(benchmark::State& state, std::string (*makeBody)(int)) {
    const std::string body = makeBody(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto run : state) {
        std::vector<DecodedPacket> packets;
        if (!NetData::getInstance()->initData(body, packets)) return state.SkipWithError("the body does not decode");
        for (const DecodedPacket& packet : packets) benchmark::DoNotOptimize(a2u(packet.json));
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(body));
}

/// Builds and writes the value of the same bag with nothing but jsoncpp.
void jsoncppAlone(benchmark::State& state) {
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    compact["emitUTF8"] = true;
    for ([[maybe_unused]] auto run : state) {
        Json::Value bag;
        for (const char* key : {"btPosition", "nOpenCellCount", "dwSortCD"}) bag[key] = 0;
        bag["head"] = stHead().DoSerialize();
        for (int i = 0; i < kBagItems; ++i) {
            Json::Value& item = bag["item"].append({});
            item["i64ItemID"] = std::to_string(9'000'000'000'000 + i);
            item["dwBaseID"] = 10'000 + i % 500;
            item["Location"]["btLocation"] = 0;
            item["dwCount"] = i % 99;
            item["nQuality"] = 0;
            Json::Value& general = item["General"];
            general["nLevel"] = i % 80;
            for (const char* key :
                 {"nLocationIndex", "nSkillLevel", "nSpecialSkill1", "nSpecialSkill2", "nSpecialSkill3", "dwNowExp"}) {
                general[key] = 0;
            }
        }
        benchmark::DoNotOptimize(Json::writeString(compact, bag));
    }
}

void bySize(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(16)->Range(kMebibyte / 256, kMebibyte)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(decode, bagItems, bagReply)->Arg(kBagItems)->Unit(benchmark::kMillisecond);
BENCHMARK(jsoncppAlone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, bagBytes, bagOfBytes)->Apply(bySize);
BENCHMARK_CAPTURE(decode, noticeBytes, noticeOfBytes)->Apply(bySize);
BENCHMARK_CAPTURE(decode, bundleBytes, bundleOfBytes)->Apply(bySize);

}  // namespace
