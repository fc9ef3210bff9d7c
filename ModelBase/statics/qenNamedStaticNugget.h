#pragma once
// Static data modules that load a directory of named-static files: "directory*.ext" in the
// module list. Building reads the files into a list; initialising gives every object its
// name-derived id and enters it in the object manager. The variants pick the local or the
// remote data path and whether the objects are kept from peers.
#include "BaseKit/frame/qenNugget.h"
#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

class qenNamedStaticNugget : public qenNugget {
  IG_DECLARE_CLASS(qenNamedStaticNugget, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenNamedStaticList>, staticList);

  qenNamedStaticList* getStaticList() const { return _staticList.get(); }
  void setStaticList(qenNamedStaticList* list) { _staticList = list; }

  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;

 protected:
  // The folder the files are read from, given the directory part of the parameter.
  virtual std::string resolveDirectory(const char* directory) const { return directory; }
  // Sets SO_DoNotSend on every object of the list.
  void markDoNotSend();
};

class qenNoSendNamedStaticNugget : public qenNamedStaticNugget {
  IG_DECLARE_CLASS(qenNoSendNamedStaticNugget, qenNamedStaticNugget)

 public:
  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
};

class qenNamedStaticRemoteNugget : public qenNamedStaticNugget {
  IG_DECLARE_CLASS(qenNamedStaticRemoteNugget, qenNamedStaticNugget)

 public:
  bool buildNuggetFromXML(igRegistry* registry) override;

 protected:
  std::string resolveDirectory(const char* directory) const override;
};

class qenNoSendNamedStaticRemoteNugget : public qenNamedStaticRemoteNugget {
  IG_DECLARE_CLASS(qenNoSendNamedStaticRemoteNugget, qenNamedStaticRemoteNugget)

 public:
  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
};

}  // namespace Zez::Qen
