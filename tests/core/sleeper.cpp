// Stands in for the running game in the tests: sleeps until it is killed, and for a minute at
// most, so that a test that fails to end it leaves nothing running for long.
#include <chrono>
#include <thread>

int main() {
    std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
}
