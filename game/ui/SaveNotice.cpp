/*
 * Polls the save status every frame and switches the notice object only when its state has to
 * change.
 */
#include "game/ui/SaveNotice.h"

#include "game/storage/SaveStatus.h"

namespace game {

void SaveNotice::Update() {
    GameObject* go = notice.get();
    if (!go) return;
    const bool show = SaveStatus::ProgressUnsaved();
    if (go->activeSelf() != show) go->SetActive(show);
}

void RegisterSaveNotice(eng::Registry& r) {
    r.Component<SaveNotice>("SaveNotice").Field("notice", &SaveNotice::notice);
}

}  // namespace game
