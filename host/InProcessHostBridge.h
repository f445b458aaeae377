#pragma once
// An eng::HostBridge whose "Java" host is an InProcessHost in the same process.
// Any class path reaches the host: it stands in for the one activity.

#include "engine/jni/HostBridge.h"

namespace host {

class InProcessHost;

class InProcessHostBridge final : public eng::HostBridge {
public:
    explicit InProcessHostBridge(InProcessHost& host) : host_(host) {}

    bool getStaticMethodInfo(eng::StaticMethodInfo& info, const char* classPath, const char* methodName,
                             const char* signature) override;
    void callStaticVoidMethod(const eng::StaticMethodInfo& info) override;
    void callStaticVoidMethodLong(const eng::StaticMethodInfo& info, int64_t argument) override;
    float callStaticFloatMethod(const eng::StaticMethodInfo& info) override;
    void releaseClass(eng::StaticMethodInfo& info) override;

private:
    InProcessHost& host_;
};

} // namespace host
