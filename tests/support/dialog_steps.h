// Script lines, looks at the innermost open dialog and probes of the program, taken in
// order by a TestHost as the program asks for its next line. A look or a probe runs
// when the program asks for the line after it, that is after everything the previous
// line caused.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/scripted/scripted_dialog.h"
#include "platform/scripted/test_host.h"

namespace numira::testing {

class DialogSteps {
public:
    using Look = std::function<void(ScriptedDialog&)>;
    using Probe = std::function<void()>;

    DialogSteps& line(const std::string& text) {
        m_steps.emplace_back(text);
        return *this;
    }
    // Lines separated by line feeds.
    DialogSteps& lines(const std::string& text) {
        std::istringstream in(text);
        for (std::string each; std::getline(in, each);) line(each);
        return *this;
    }
    DialogSteps& lines(std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) line(text);
        return *this;
    }
    DialogSteps& lines(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) line(text);
        return *this;
    }
    // A look at the open dialog, which must be `dialogName`.
    DialogSteps& look(std::string dialogName, Look look) {
        m_steps.emplace_back(NamedLook{std::move(dialogName), std::move(look)});
        return *this;
    }
    DialogSteps& probe(Probe probe) {
        m_steps.emplace_back(std::move(probe));
        return *this;
    }

    // The host takes its script lines from here from now on.
    void attach(TestHost& host) {
        m_host = &host;
        host.setScriptSource([this] { return next(); });
    }
    // Whether every step was taken.
    bool done() const { return m_steps.empty(); }
    // Looks and probes left over mean the program never reached them (`context` is shown
    // with the failure, a transcript for instance); the steps are dropped.
    void expectAllDone(const std::string& context = {}) {
        for (const auto& step : m_steps)
            if (const auto* named = std::get_if<NamedLook>(&step))
                ADD_FAILURE() << "the program never reached the look at " << named->dialog << "\n" << context;
            else if (std::holds_alternative<Probe>(step))
                ADD_FAILURE() << "the program never reached a probe\n" << context;
        m_steps.clear();
    }
    void clear() { m_steps.clear(); }

private:
    struct NamedLook {
        std::string dialog;
        Look look;
    };

    std::optional<std::string> next() {
        while (!m_steps.empty()) {
            auto step = std::move(m_steps.front());
            m_steps.pop_front();
            if (auto* text = std::get_if<std::string>(&step)) return *text;
            if (auto* probe = std::get_if<Probe>(&step)) {
                (*probe)();
                continue;
            }
            const NamedLook& named = std::get<NamedLook>(step);
            ScriptedDialog* dialog = m_host->innermostDialog();
            if (!dialog)
                ADD_FAILURE() << "no dialog open for the look at " << named.dialog;
            else if (named.dialog != dialog->dialogTemplate().name)
                ADD_FAILURE() << "open dialog is " << dialog->dialogTemplate().name << ", expected " << named.dialog;
            else
                named.look(*dialog);
        }
        return std::nullopt;
    }

    TestHost* m_host = nullptr;
    std::deque<std::variant<std::string, NamedLook, Probe>> m_steps;
};

}  // namespace numira::testing
