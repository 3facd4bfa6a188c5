// Layouts for self-contained components, which do not go through the main controller: a process-wide table of layout
// maps by file name, and builders that find their node in it.
#pragma once

#include <string>

#include "foundation/LayoutNodeMap.h"
#include "foundation/NodeBuilders.h"

/// Goes in front of every file name when the file is read.
void SetJsonPrePath(const std::string& prefix);

/// A file is tried once, even when it is missing.
void LoadJsonMapFile(const std::string& file);
/// Empty for a file that was never loaded.
const LayoutNodeMap& GetJsonContent(const std::string& file);
/// Forgets every file and the prefix.
void UnloadJsonMapFiles();

// Each gives null, and a miss, when the file was not loaded or has no node of that name. The parent may be null.

engine::Node* NewNodeCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::Sprite* NewSpriteCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::Label* NewLabelCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::ImageView* NewImageViewCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::Button* NewButtonCom(const std::string& file, const std::string& name, ButtonCallback callback,
                             engine::Node* parent);
IrregularButton* NewIrrButtonCom(const std::string& file, const std::string& name, ButtonCallback callback,
                                 engine::Node* parent);
engine::ScrollView* NewScrollViewCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::EditBox* NewEditBoxCom(const std::string& file, const std::string& name, engine::Node* parent);
/// Null also when the particle file does not load.
engine::ParticleSystem* NewParticleCom(const std::string& file, const std::string& name, engine::Node* parent);
