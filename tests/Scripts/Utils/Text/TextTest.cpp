/*
 * Checks how the kit turns numbers, times, names and messages into text and back, mostly as tables
 * of actual and expected strings handed to one helper. Many results depend on the current culture,
 * which the fixture sets to American English before each test, so a test may change it without
 * putting it back. Texts are UTF-8 and often Vietnamese, which shows where lengths are counted in
 * characters and not in bytes.
 */
#include "Scripts/Utils/KitTest.h"
#include "Scripts/Utils/Text/Conversions.h"
#include "Scripts/Utils/Text/StringUtils.h"
#include "Scripts/Utils/Time/Dates.h"

using namespace Games::Scripts::Utils::Extension;
using namespace StringUtils;

namespace {

class KitText : public KitTest {
protected:
    /// Pairs of what came out and what should have.
    static void Expect(std::initializer_list<std::pair<std::string, std::string>> cases) {
        // The conversions have all run before the loop starts, so each row reflects the culture in
        // force at the call. A mismatch does not stop the rows after it; rows are counted from 0.
        for (int row = 0; const auto& [actual, expected] : cases) {
            EXPECT_EQ(actual, expected) << "in row " << row;
            ++row;
        }
    }
};

TEST_F(KitText, CoinsAreCutNotRounded) {
    using GameExtension::ConvertCoin, GameExtension::SetTail;
    // 12'399'999 is 12.399999 million and shows as 12.3M, where rounding would give 12.4M. Plain
    // digits serve below a million and an exponent from 1e15 on. Negative amounts get no letter,
    // and their exponent form leaves out a zero decimal: -1E+15 against 1.0E+15.
    Expect({{ConvertCoin(999'999), "999999"},
            {ConvertCoin(1'000'000), "1.0M"},
            {ConvertCoin(12'399'999), "12.3M"},
            {ConvertCoin(123'456'789), "123.4M"},
            {ConvertCoin(1'999'999'999), "1.9B"},
            {ConvertCoin(999'999'999'999'999), "999.9T"},
            {ConvertCoin(1e15), "1.0E+15"},
            {ConvertCoin(1.59e15), "1.5E+15"},
            {ConvertCoin(1'999'999'999'999'999), "1.9E+15"},
            {ConvertCoin(9.99e300), "9.9E+300"},
            {ConvertCoin(-123'456), "-123456"},
            {ConvertCoin(-1e15), "-1E+15"},
            {ConvertCoin(-2.5e16), "-2.5E+16"},
            {SetTail(-4) + SetTail(2) + SetTail(15), ""},
            {SetTail(3) + SetTail(5), "KK"}});
}

TEST_F(KitText, MoneyRoundsTiesToEvenInTheRightCulture) {
    // 1.125 lies halfway and goes down to 1.12, while 1.135 goes up to 1.14, as the last digit
    // kept becomes even. The second argument of FormatMoney is the amount from which it shortens:
    // 10'000 reaches its limit and becomes 10K, while 1'234'567 stays below 1e7 and is written out
    // with dots even in English. FormatDmg gives 0, 0, 1 and 3 here: nothing below zero, and
    // fractions go up.
    Expect({{GameExtension::FormatMoneyK(999), "999"},
            {GameExtension::FormatMoneyK(2'500), "2.5K"},
            {GameExtension::FormatMoneyK(1'125), "1.12K"},
            {GameExtension::FormatMoneyK(1'135'000), "1.14M"},
            {GameExtension::FormatMoneyK(1'999'999'999), "1B"},
            {FormatMoneyK(12.345, 1), "12.345"},
            {FormatMoneyK(2'500, 0), "2K"},
            {FormatMoneyK(1'234.56e9, 1), "1234.6B"},
            {FormatMoney(1'234'567, 1e7), "1.234.567"},
            {FormatMoney(10'000, 10'000), "10K"},
            {FormatDmg(-3) + FormatDmg(0) + FormatDmg(0.1f) + FormatDmg(2.5f), "0013"},
            {CutNumberFromString("+9999 or 12500", "red"), "+<color=red>9.999</color> or <color=red>12.5K</color>"},
            {CutNumberFromString("", "red"), ""}});

    Culture::Current() = Culture("de");
    // The decimal comma and the month's name follow the culture, but ConvertCoin keeps its point.
    // The time is shown without the device's seven hours added.
    Expect({{GameExtension::FormatMoneyK(2'500), "2,5K"},
            {FormatMoney(1'234'567, 1000), "1,23M"},
            {GameExtension::ConvertCoin(1'234'567), "1.2M"},
            {GameExtension::ConvertSecondToTime(1'709'294'645, "d. MMMM yyyy HH:mm:ss"), "1. März 2024 12:04:05"}});
}

TEST_F(KitText, LengthsOfTime) {
    using namespace GameUtils;
    // 93'784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, or 26 hours in the forms without
    // days. Values on both sides of a minute or a day show where the unit changes. The 999
    // milliseconds are dropped. GetMin_Second does not pad, and from an hour on it gives hours and
    // minutes: 3'600 becomes 1:0.
    Expect({{FormatTimeOffline(59), "59 giây trước"},
            {FormatTimeOffline(60), "1 phút trước"},
            {FormatTimeOffline(86'399), "23 giờ trước"},
            {FormatTimeOffline(86'400), "1 ngày trước"},
            {ConvertSecondsToMinutesAndSeconds(6'005), "100:05"},
            {ConvertSecondsToTimeFormat(93'784), "26:03:04"},
            {ConvertSecondsToExtendedTimeFormat(86'399), "23:59:59"},
            {ConvertSecondsToExtendedTimeFormat(93'784), "01d 02:03:04"},
            {ConvertTimeSpanStr(93'784'999ms), "1D 02:03:04"},
            {SecondsToDay(93'784), "1d:2h:3m:4s"},
            {GetSecondStr(45), "45 giây"},
            {GetSecondStr(120), "2 phút"},
            {GetSecondStr(125), "2 phút 5 giây"},
            {GetSecondStr(93'784), "26 giờ 3 phút"},
            {GetMin_Second(45), "45 giây"},
            {GetMin_Second(120), "2 phút"},
            {GetMin_Second(125), "2:5"},
            {GetMin_Second(3'600), "1:0"}});
    EXPECT_THAT(SecondsToArray(93'784), ElementsAre(26, 3, 4));
}

TEST_F(KitText, WrappedWordsNeverRunTogether) {
    // A line holds 10 characters. "cccc dd ee" has exactly 10 and stays whole, while "cccc dddddd"
    // would have 11 and is broken. Spaces that no longer fit at a break are dropped, as after
    // "aaaa bbbbb". The last row has 10 characters in 14 bytes, so counting bytes would break it.
    Expect({{ProcessStringLine("aaaa bbbb cccc", 10), "aaaa bbbb <br>cccc"},
            {ProcessStringLine("aaaa bbbb cccc dd ee", 10), "aaaa bbbb <br>cccc dd ee"},
            {ProcessStringLine("aaaa bbbb cccc dddddd", 10), "aaaa bbbb <br>cccc<br>dddddd"},
            {ProcessStringLine("aaaa bbbbb  c", 10), "aaaa bbbbb<br>c"},
            {ProcessStringLine("tiếng Việt", 10), "tiếng Việt"}});
}

TEST_F(KitText, OnlyTheLeadingSenderGoes) {
    int sender = 0;
    // Only the first colon separates the sender, so the one in 12:30 stays in the message.
    EXPECT_EQ(ProcessMessage("12:meet at 12:30", sender), "meet at 12:30");
    EXPECT_EQ(sender, 12);
    // No colon, a sender that is not a number, and an empty sender.
    for (const char* message : {"12", "me:hello", ":hello"})
        EXPECT_THROW(ProcessMessage(message, sender), std::invalid_argument) << message;
}

TEST_F(KitText, WordsColoursAndBase64) {
    using namespace GameExtension;
    // A run of capitals stays together except for its last one when a small letter follows:
    // HTTPPage becomes HTTP and Page. Spaces already there are not doubled, and capitals beyond
    // ASCII start a word too.
    Expect({{UnPascalCase("LoadHTTPPageV", '_'), "Load_HTTP_Page_V"},
            {UnPascalCase("MyID Card UI"), "My ID Card UI"},
            {UnPascalCase("ThànhĐô"), "Thành Đô"},
            {UnPascalCase(" \t"), ""},
            {ToColor(ToBold("x"), HexToColor("00ff0080")), "<color=#00FF0080><b>x</b></color>"},
            {Base64Encode("Việt"), "Vmnhu4d0"},
            {Base64Decode("Vmnhu4d0"), "Việt"}});
    EXPECT_EQ(HexToColor("#FF0000"), Colors::Red);
    // White stands for text that is not a colour: empty, a digit short, not hexadecimal, or with a
    // second #.
    for (const char* text : {"", "#12345", "GG0000", "##FF0000"}) EXPECT_EQ(HexToColor(text), Colors::White) << text;
}

TEST_F(KitText, TheFirstBrokenRuleIsReported) {
    const std::string special = "Tên đăng ký không được chứa ký tự đặc biệt";
    const std::string spaces = "Tên đăng ký không được chưa ký tự khoảng trống ở đầu hoặc cuối";
    const std::string banned = "Tên đăng ký sử dụng từ ngữ không hợp lệ";
    // The order of the rules shows where a name breaks two: length comes before special
    // characters, these before outer spaces, and those before banned words, which are found in
    // either case and inside longer names. Vietnamese letters are accepted but the German ü is
    // not, and a newline counts as special, not as a space. In passwords an accented letter counts
    // as one, but an emoji as two, as in UTF-16: three of them make 6, and 17 letters with one
    // make 19.
    Expect({{CheckAvailableUserName("Đức!"), "Tên đăng ký phải có ít nhất 5 ký tự"},
            {CheckAvailableUserName("Ước_1"), ""},
            {CheckAvailableUserName("Nguyễn Thị Phượng Vỹ"), ""},
            {CheckAvailableUserName("Nguyễn Thị Phượng Vỹ2"), "Tên đăng ký không nhiều hơn 20 ký tự"},
            {CheckAvailableUserName(" Müller"), special},
            {CheckAvailableUserName("Hoàng\n"), special},
            {CheckAvailableUserName(" admin"), spaces},
            {CheckAvailableUserName("Hoàng "), spaces},
            {CheckAvailableUserName("TheADMIN7"), banned},
            {CheckAvailableUserName("xxĐỊTxx"), banned},
            {ValidateUserName("abc 1"), "Use 6 characters or more for username"},
            {ValidateUserName("abc 12") + ValidateUserName(std::string(18, 'Z')), ""},
            {ValidateUserName(std::string(19, '!')), "Use 18 characters or less for username"},
            {ValidateUserName("abc_12"), "Only letters, numbers (0-9) are allowed"},
            {ValidatePassword("ệệệệệ"), "Use 6 characters or more for password"},
            {ValidatePassword("🚂🚂🚂") + ValidatePassword(std::string(18, 'x')), ""},
            {ValidatePassword(std::string(17, 'x') + "🚂"), "Password max 18 character"}});
}

}  // namespace
