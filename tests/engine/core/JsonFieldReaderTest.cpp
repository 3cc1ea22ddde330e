/*
 * Reads typed fields from a parsed JSON object and checks the error text that results. One reader
 * serves a whole object: the caller reads field after field without testing in between, then asks
 * once whether anything failed. The prefix given to the constructor opens the message, and the
 * last argument of a checked read supplies the words after "must be".
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonFieldReader.h"

namespace {
using Engine::JsonFieldReader;

bool NotEmpty(const std::string& text) {
    return !text.empty();
}
bool IsEven(std::int64_t number) {
    return number % 2 == 0;
}

TEST(JsonFieldReaderTest, GoodFieldsAreReadAndTheFirstProblemIsTheOneReported) {
    const auto object = nlohmann::json::parse(
        R"({"name": "x", "count": 4, "even": 6, "share": 0.5, "on": true, "bad": "yes", "worse": -1})");
    JsonFieldReader good(object, "file.json: ");
    EXPECT_EQ(good.Text("name", NotEmpty, "a name"), "x");
    EXPECT_EQ(good.Whole("count", 0, 10, "a count"), 4);
    EXPECT_EQ(good.Whole("even", IsEven, "even"), 6);
    EXPECT_FLOAT_EQ(good.Number("share", 0.0, 1.0, true, "a share"), 0.5f);
    EXPECT_TRUE(good.Flag("on"));
    EXPECT_FALSE(good.Failed());

    // All three reads go wrong in different ways, yet the error stays that of 'bad', so later
    // failures must not overwrite it.
    JsonFieldReader bad(object, "file.json: ");
    bad.Flag("bad");
    bad.Whole("worse", 0, 10, "a count");
    bad.Text("absent", NotEmpty, "a name");
    EXPECT_EQ(bad.Error(), "file.json: field 'bad' must be true or false");
}

TEST(JsonFieldReaderTest, EachWrongValueNamesItsFieldAndWhatItMustBe) {
    struct Case {
        const char* json;
        std::string error;
    };
    // The last value is 2^32, whose low 32 bits are 0. Narrowed before the range check it would
    // pass as a count from 0 to 10, so the check has to come first.
    const Case cases[] = {
        {R"({})", "at: field 'n' is missing"},
        {R"({"n": "4"})", "at: field 'n' must be a count"},
        {R"({"n": 11})", "at: field 'n' must be a count"},
        {R"({"n": 2.5})", "at: field 'n' must be a count"},
        {R"({"n": 18446744073709551615})", "at: field 'n' must be a count"},
        {R"({"n": 4294967296})", "at: field 'n' must be a count"},
    };
    for (const Case& c : cases) {
        const auto object = nlohmann::json::parse(c.json);
        JsonFieldReader read(object, "at: ");
        // A failed read still returns a value, 0, which by itself looks like a good count; only
        // the error tells them apart.
        EXPECT_EQ(read.Whole("n", 0, 10, "a count"), 0) << c.json;
        EXPECT_EQ(read.Error(), c.error) << c.json;
    }
    const auto zero = nlohmann::json::parse(R"({"n": 0})");
    JsonFieldReader exclusive(zero, "at: ");
    // The `true` shuts out the lower bound itself: 0 is refused here, while 0.5 passed the same
    // limits above.
    exclusive.Number("n", 0.0, 1.0, true, "above 0");
    EXPECT_EQ(exclusive.Error(), "at: field 'n' must be above 0");
    const auto large = nlohmann::json::parse(R"({"n": 4294967296})");
    JsonFieldReader big(large, "at: ");
    // 2^32 is even, so the predicate alone would accept it; the refusal comes from the reader's
    // own limit on size.
    big.Whole("n", IsEven, "even");
    EXPECT_EQ(big.Error(), "at: field 'n' must be even") << "beyond 32 bits is refused, not wrapped";
}

}  // namespace
