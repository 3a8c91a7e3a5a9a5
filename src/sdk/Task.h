#pragma once
// TaskOutcome: how an asynchronous platform call ended.

#include <string>
#include <vector>

namespace sdk {

enum class TaskStatus { Completed = 0, Cancelled = 1, Faulted = 2 };

struct TaskError {
    std::string message;
    // Name of the client's own error code when the error comes from the client
    // (the messaging client names its codes); empty otherwise.
    std::string clientCode;
};

struct TaskOutcome {
    TaskStatus status = TaskStatus::Completed;
    std::vector<TaskError> errors;  // set when Faulted

    static TaskOutcome completed() { return {}; }
    static TaskOutcome cancelled() { return {TaskStatus::Cancelled, {}}; }
    static TaskOutcome faulted(std::string message, std::string clientCode = {}) {
        return {TaskStatus::Faulted, {{std::move(message), std::move(clientCode)}}};
    }
    bool ok() const { return status == TaskStatus::Completed; }
};

}  // namespace sdk
