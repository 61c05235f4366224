#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/PostData.h"
#include "net/GetData.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class HttpForm;
}

namespace hoshi {

// Usage reports to the maker's web service, fire-and-forget: nothing waits on their result,
// and nothing is sent without the install cookie. The class-wide routines carry the stage
// clear report; as a scene component it sends a member check to the scene's address.
//
// Each request has its own 5 s watch: a request that outlives it calls neither callback.
// IsTimeout keeps the outcome of the last watch for readers that poll it.
class DataTransmission : public platform::Component {
public:
    bool transmission = false;
    std::string member_check_url = "None";
    bool auto_ = false;  // "auto" in scene files: send on the first frame

    static void Describe(platform::TypeBuilder<DataTransmission>& t);

    static inline std::function<void()> SuccessAction;
    static inline std::function<void()> ErrAction;
    static inline bool IsDone = false;
    static inline bool IsTimeout = false;
    static constexpr float kTimeoutSeconds = 5;

    // POSTs the records to the game-server root + "api/escape/appli_log.php".
    static platform::Routine LogToServer(std::vector<PostData> postdata);
    static platform::Routine IPostRequest(std::string url, std::vector<PostData> postdata);
    static platform::Routine IGetRequest(std::string url, std::vector<GetData> getdata);
    // The app id on the maker's server.
    static std::string GetAID();

    platform::Routine StartAsync() override;
    void _PlayerDataTransmission();
    void _PlayerDataTransmissionToForm();

private:
    platform::Routine DataCreate();
    platform::Routine DataCreateToFrom();
    platform::Routine Transmission(platform::HttpForm form);
};

}  // namespace hoshi
