#pragma once
// AsyncOperation<T>: a platform request that a per-frame step polls until it is done.
//
// The client keeps one end and completes it on the main thread; the caller
// keeps the other and reads isDone() each frame. Dropping the caller's end
// just stops it looking: nothing is ever called back, so nothing can fire on
// a destroyed caller.

#include <memory>
#include <optional>

namespace sdk {

template <typename T>
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    // 0 when the operation succeeded.
    int errorCode() const { return errorCode_; }
    bool succeeded() const { return done_ && errorCode_ == 0; }
    // The result of a successful operation; nothing otherwise.
    const std::optional<T>& result() const { return result_; }

    void succeed(T value) {
        if (done_)
            return;
        result_ = std::move(value);
        done_ = true;
    }
    void fail(int errorCode) {
        if (done_)
            return;
        errorCode_ = errorCode == 0 ? -1 : errorCode;
        done_ = true;
    }

private:
    bool done_ = false;
    int errorCode_ = 0;
    std::optional<T> result_;
};

template <typename T>
using AsyncOp = std::shared_ptr<AsyncOperation<T>>;

template <typename T>
AsyncOp<T> makeAsyncOp() {
    return std::make_shared<AsyncOperation<T>>();
}

}  // namespace sdk
