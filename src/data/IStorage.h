#pragma once
// IStorage: the key-value storage every model keeps its persisted values in.
//
// Values are 32-bit ints, 32-bit floats and texts; richer values go through
// the encodings of StorageCodec.h. A missing key is never an error: each read
// passes its default. Writes reach the disk when Save() runs or the store
// flushes by itself.

#include <string>

#include "arch/Container.h"

namespace data {

class IStorage : public arch::IUtility {
public:
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    // Writes every pending change to disk now.
    virtual void Save() = 0;
    virtual void DeleteAll() = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
};

}  // namespace data
