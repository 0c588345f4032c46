/*
 * Copies the parameters into a Java HashMap and hands it, with the label, to the reporter's single
 * instance. Without parameters the reporter still receives an empty map.
 */
#include "ads/sdk/VeskEventReporter.h"

#include "util/JavaCalls.h"

namespace Quillmoor {

void VeskEventReporter::LogEvent(std::string_view label, const std::map<std::string, JavaValue>& param) {
    CallJava([&](JavaBridge& java) {
        const JavaRef map = java.New("java.util.HashMap");
        for (const auto& [key, value] : param) map->Call("put", key, value);
        const JavaValue reporter = java.FindClass("com.utility.vesk.report.VeskEventsReporter")->Call("getInstance");
        reporter->Call("logEventInJsonType", label, map);
    });
}

}  // namespace Quillmoor
