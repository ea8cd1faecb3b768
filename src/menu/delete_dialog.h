#pragma once

#include "engine/component.h"

namespace brockwen {

// Frees the room that screenshots and downloaded packages take. Progress is left alone.
class DeleteDialog final : public Component {
 public:
  enum class MessageTypes { Confirm, Complete, Error };

  void Read(Settings& settings) override;
  void Offer(Operations& operations) override;

  void OnClickOK();

 private:
  void OnActivate() override { showMessage(MessageTypes::Confirm); }
  void showMessage(MessageTypes type);

  SceneObject* confirmMessage = nullptr;
  SceneObject* completeMessage = nullptr;
  SceneObject* errorMessage = nullptr;
};

}  // namespace brockwen
