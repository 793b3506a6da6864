// The C++20 parts that cmake/web-include adds to Emscripten's libc++, checked against what the
// standard library gives (the expected texts are libstdc++'s). Prints each failure; exit status 1
// when there is any.
#include <algorithm>
#include <charconv>
#include <coroutine>
#include <cstdio>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Counts on past the first failure, so that one run reports them all.
int failures = 0;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    ++failures;
    std::printf("failed: %s\n", what.c_str());
}

// to_chars writes no terminator, so the text is built from the start of the buffer to the returned
// end. 64 characters are ample for the shortest form of a double, so the error code is not looked
// at.
template <class T>
std::string Text(T value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The value is compared only on success, since a failed read leaves it unchanged. `used` is the
// number of characters consumed, which is checked in both cases.
template <class T>
void CheckRead(const char* text, std::errc error, T expected, std::size_t used) {
    T value{};
    const auto result = std::from_chars(text, text + std::char_traits<char>::length(text), value);
    Check(result.ec == error && (error != std::errc{} || value == expected) &&
              static_cast<std::size_t>(result.ptr - text) == used,
          std::string("from_chars ") + text);
}

// A minimal generator: it suspends before the body, at each yield and at the end, and the caller
// resumes it through the bare handle.
struct Counter {
    struct promise_type {
        int yielded = 0;
        Counter get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        // Suspending at the end keeps the frame alive, so done() can still be asked; the caller
        // must destroy the frame.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int n) {
            yielded = n;
            return {};
        }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Counter Count(int to) {
    for (int i = 1; i <= to; ++i) co_yield i;
}

struct Named {
    std::string name;
    int priority;
};

}  // namespace

int main() {
    // The expected form is the shortest that reads back to the same value, with at least two
    // exponent digits: 1e-7 gives "1e-07". Plain notation wins where it is no longer, as in "100",
    // and negative zero keeps its sign.
    const struct {
        double value;
        const char* text;
    } doubles[] = {{0.1, "0.1"},     {1.5, "1.5"},       {100, "100"},     {1e20, "1e+20"},   {1e-7, "1e-07"},
                   {123456789, "123456789"}, {-2.5, "-2.5"}, {1e22, "1e+22"}, {5e-324, "5e-324"}, {0, "0"},
                   {-0.0, "-0"},   {0.30000001192092896, "0.30000001192092896"}, {1234.5678, "1234.5678"}};
    for (const auto& c : doubles) Check(Text(c.value) == c.text, "to_chars " + std::string(c.text) + " gave " + Text(c.value));
    const struct {
        float value;
        const char* text;
    } floats[] = {{0.1f, "0.1"}, {3.14159f, "3.14159"}, {16777216.f, "16777216"}, {1e20f, "1e+20"}, {0.5f, "0.5"}};
    // The float overload needs only enough digits for a float: 0.1f gives "0.1", where the same
    // value widened to double would need many more.
    for (const auto& c : floats) Check(Text(c.value) == c.text, "to_chars float " + std::string(c.text) + " gave " + Text(c.value));
    char tiny[2];
    // "1234.5" needs six characters and the buffer has two.
    Check(std::to_chars(tiny, tiny + 2, 1234.5).ec == std::errc::value_too_large, "to_chars into too small a buffer");

    CheckRead<double>("1.25", {}, 1.25, 4);
    // Reading stops at the x: four characters are used and the value is -300.
    CheckRead<double>("-3e2x", {}, -300, 4);
    CheckRead<float>("0.1", {}, 0.1f, 3);
    // Unlike strtod, from_chars takes neither a plus sign nor leading space, and then consumes
    // nothing.
    CheckRead<double>("+1", std::errc::invalid_argument, 0, 0);
    CheckRead<double>(" 1", std::errc::invalid_argument, 0, 0);
    CheckRead<double>("0x10", std::errc::invalid_argument, 0, 0);
    CheckRead<double>("abc", std::errc::invalid_argument, 0, 0);
    // The number is well formed, so all five characters are consumed although the value does not
    // fit.
    CheckRead<double>("1e999", std::errc::result_out_of_range, 0, 5);

    std::vector<Named> list{{"b", 1}, {"a", 2}, {"c", 2}};
    Check(std::ranges::find(list, std::string("a"), &Named::name) == list.begin() + 1, "ranges::find with a projection");
    Check(std::ranges::find(list, std::string("z"), &Named::name) == list.end(), "ranges::find of none");
    Check(std::ranges::any_of(list, [](int p) { return p == 2; }, &Named::priority), "ranges::any_of");
    Check(!std::ranges::all_of(list, [](int p) { return p == 2; }, &Named::priority), "ranges::all_of");
    Check(std::ranges::count(std::string("a\nb\nc"), '\n') == 2, "ranges::count");
    Check(std::ranges::equal(std::string("AbC"), std::string("abc"), [](char x, char y) { return std::tolower(x) == std::tolower(y); }),
          "ranges::equal with a predicate");
    Check(!std::ranges::equal(std::string("ab"), std::string("abc")), "ranges::equal of different lengths");
    // Descending by priority, b1 a2 c2 becomes a2 c2 b1; a stays before c because it came first,
    // which a sort that is not stable need not keep.
    std::ranges::stable_sort(list, [](int x, int y) { return x > y; }, &Named::priority);
    Check(list[0].name == "a" && list[1].name == "c" && list[2].name == "b", "ranges::stable_sort keeps equal ones in order");
    Check(std::ranges::distance(std::map<int, int>{{1, 1}, {2, 2}}) == 2 && std::ranges::distance(std::list<int>{1, 2, 3}) == 3,
          "ranges::distance");

    Counter counter = Count(3);
    int sum = 0;
    // The body starts suspended, so the first resume runs it to its first yield. done() is asked
    // before each read, so the values 1, 2 and 3 are added once each and give 6.
    for (counter.handle.resume(); !counter.handle.done(); counter.handle.resume()) sum += counter.handle.promise().yielded;
    // Counter has no destructor, so the frame is released by hand.
    counter.handle.destroy();
    Check(sum == 6, "a coroutine through <coroutine>");

    std::printf("%d failed\n", failures);
    return failures ? 1 : 0;
}
