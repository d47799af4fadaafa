// A window side that records every box it was asked to show and answers the replace
// questions from a list, as the user would have.
#pragma once

#include "core/file_changes/operation_result.h"
#include "core/language/failure_text.h"
#include "core/language/language.h"
#include "core/pass/window_side.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tastenwerk {

// googletest finds PrintTo by argument-dependent lookup, which is why it stands in tastenwerk and
// not in the testing namespace below. A failed comparison then shows the German message instead of
// the raw bytes.
inline void PrintTo(const Failure& failure, std::ostream* out) {
    *out << "Failure(\"" << FailureText(failure, German()) << "\")";
}

}  // namespace tastenwerk

namespace tastenwerk::testing {

struct Box {
    // The values index the kinds array in operator<<, so both lists must keep the same order.
    enum Kind { Information, Question, Error } kind;
    std::string text;
    // Compares kind and text, so comparing two vectors of boxes checks their order as well.
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    static const char* const kinds[] = {"Information", "Question", "Error"};
    return out << kinds[box.kind] << "(\"" << box.text << "\")";
}

struct RecordingWindowSide : WindowSide {
    // Used up from the front, one per question: {true, false} replaces at the first question and
    // declines the second.
    std::deque<bool> answers;  // true for "&Ja"
    std::vector<Box> boxes;
    int silencerCleared = 0;
    int returnedToMainWindow = 0;
    std::vector<std::string> configReadFolders;  // one per pass that read config.cfg

    void ShowInformation(const std::string& text) override {
        boxes.push_back({Box::Information, text});
    }
    bool AskReplace(const std::string& question) override {
        boxes.push_back({Box::Question, question});
        // front() on an empty deque is undefined, so this case must leave first. ADD_FAILURE marks
        // the test as failed but lets it run on, with "no" as the answer.
        if (answers.empty()) {
            ADD_FAILURE() << "a replace question that the test did not expect";
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void ShowFailure(const std::string& text) override { boxes.push_back({Box::Error, text}); }
    void ClearFitSilencer() override { ++silencerCleared; }
    void ReturnToMainWindow() override { ++returnedToMainWindow; }
    void ConfigRead(const std::string& gameFolder) override {
        configReadFolders.push_back(gameFolder);
    }
};

inline const std::string kThanks = "War mir ein Vergn\u00fcgen!";
inline const std::string kQuestion = "Bind schon vorhanden! Willst du ersetzen lassen?";

// The thanks and the replace question with their second line, what the key does now.
inline Box ThanksBox(const std::string& now) { return {Box::Information, kThanks + "\n" + now}; }
inline Box QuestionBox(const std::string& now) { return {Box::Question, kQuestion + "\n" + now}; }

}  // namespace tastenwerk::testing
